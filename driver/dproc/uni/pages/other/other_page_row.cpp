/*
 * Describes two property pages as constant data, where each procedure name is a string that must
 * match the exported function's spelling exactly.
 */
#include "dproc/uni/pages/other/other_page_row.h"

#include "common/resid/dialog_ids.h"

const PAGEROW kOtherPageRow = {
    .area = "pages/other",
    .pages = {{IDD_PAGE_OTHER, IDD_PAGE_OTHER, "Prc_DocOtherProc", 1, 9200, PreviewKind::Paper,
               PrologueShape::DocViewFirst},
              {IDD_PAGE_VERSION, IDD_PAGE_VERSION, "Prc_DocVersionProc", 0, 9000, PreviewKind::None,
               PrologueShape::Version}},
    .hintAreaPages = {IDD_PAGE_OTHER},
};
