// The Cover Page's exported procedure.
#include "common/contracts/dproc_funcs.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/cover/cover_page.h"
#include "dproc/uni/pages/cover/cover_pictures.h"

// Owner-drawing messages are answered first and never reach RunDocPage. The kind lists are fitted
// only after it has handled WM_INITDIALOG, and its result is still the one returned.
extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocCoverPageProc", 0, [&]() -> INT_PTR {
    if (AnswerCoverDrawing(page, message, lParam)) return TRUE;
    const INT_PTR result = RunDocPage(kCoverPageId, &MakeCoverPage, CoverPageHelpIds(), page, message, wParam, lParam);
    if (message == WM_INITDIALOG) FitCoverLists(page);
    return result;
  });
}
