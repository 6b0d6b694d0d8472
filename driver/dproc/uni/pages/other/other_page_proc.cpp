// The Other page's exported procedure.
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/pages/other/other_page.h"

extern "C" INT_PTR CALLBACK Prc_DocOtherProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunDocPage(kOtherPageId, &MakeOtherPage, OtherPageHelpIds(), page, message, wParam, lParam);
}
