// The Other page's exported procedure.
#include "common/contracts/dproc_funcs.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/other/other_page.h"

// Binds template 187 to its page factory and help ids; the page object comes from the factory, so
// this procedure holds no state.
extern "C" INT_PTR CALLBACK Prc_DocOtherProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocOtherProc", 0, [&]() -> INT_PTR {
    return RunDocPage(kOtherPageId, &MakeOtherPage, OtherPageHelpIds(), page, message, wParam, lParam);
  });
}
