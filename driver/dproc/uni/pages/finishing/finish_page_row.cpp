#include "dproc/uni/pages/finishing/finish_page_row.h"

#include "common/resid/dialog_ids.h"

const PAGEROW kFinishPageRow = {
    .area = "pages/finishing",
    .pages = {{IDD_PAGE_FINISH, IDD_PAGE_FINISH, "Prc_DocFinishingProc_T2", 2, 12001, PreviewKind::Paper,
               PrologueShape::DocPaperListFirst}},
    .hintAreaPages = {IDD_PAGE_FINISH},
};
