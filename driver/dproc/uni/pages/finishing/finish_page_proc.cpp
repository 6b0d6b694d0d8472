// The Finish page's exported procedure.
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/pages/finishing/finish_page.h"

extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T2(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunDocPage(kFinishPageId, &MakeFinishPage, FinishPageHelpIds(), page, message, wParam, lParam);
}
