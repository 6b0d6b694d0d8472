// The Basic page's exported procedure.
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/pages/paper/basic_page.h"

extern "C" INT_PTR CALLBACK Prc_DocPaper1Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunDocPage(kBasicPageId, &MakeBasicPage, BasicPageHelpIds(), page, message, wParam, lParam);
}
