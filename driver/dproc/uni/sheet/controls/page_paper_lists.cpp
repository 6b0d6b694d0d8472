// Page paper lists of the user-interface library.
#include "dproc/uni/sheet/controls/page_paper_lists.h"

#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/constraints/constraints_attach.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/page_paper_list.h"

int InitPagePaperList(PAGECONTEXT* context) {
  if (!BuildSessionPaperLists(UiDevDesc(), context)) return 0;
  SESSIONWORK* work = GetSessionWork(context);
  AttachFeatureOptionRows("PaperSize", work->inPapers, work->inPaperCount);
  AttachFeatureOptionRows("OutPaperSize", work->outPapers, work->outPaperCount);
  return 1;
}

void FreePagePaperList(HWND dialog) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
  SESSIONWORK* work = GetSessionWork(context);
  if (work != nullptr) {
    DetachFeatureOptionRows(work->inPapers);
    DetachFeatureOptionRows(work->outPapers);
  }
  FreeSessionPaperLists(work);
  // The sheet's constraint marks go with its page; the next pass marks again.
  FreeSessionConstraintMarks(work);
}
