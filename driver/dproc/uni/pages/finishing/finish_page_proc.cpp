// The Finish page's exported procedure.
#include "common/contracts/dproc_funcs.h"
#include "common/resid/control_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/finishing/finish_drawing.h"
#include "dproc/uni/pages/finishing/finish_page.h"

extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T2(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocFinishingProc_T2", 0, [&]() -> INT_PTR {
    // Drawing messages are answered first and never reach RunDocPage.
    if (AnswerFinishDrawing(page, message, lParam)) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_FINISH_FOLDING_OP && HIWORD(wParam) == CBN_CLOSEUP) {
      CloseFoldingTip(page);
    }
    // The combo's own procedure is put back before RunDocPage handles the destruction.
    if (message == WM_DESTROY) RestoreFoldingCombo(page);
    const INT_PTR result =
        RunDocPage(kFinishPageId, &MakeFinishPage, FinishPageHelpIds(), page, message, wParam, lParam);
    // Done after RunDocPage, so the page's own initialisation has already run when the list is
    // measured and subclassed.
    if (message == WM_INITDIALOG) {
      FitFoldList(page);
      SubclassFoldingCombo(page);
    }
    return result;
  });
}
