#include "dproc/uni/pages/finishing/finish_page_row.h"

#include "common/resid/dialog_ids.h"

namespace {

// The finisher's and the duplex unit's settings follow the sheet's read of
// the device; the hint says when jobs go by other, stored options.
int HintOnPage(int, HWND, PAGECONTEXT*, const HINTFACTS& facts, HINTLINES& lines) {
  return lines.DeviceReadNotStored(facts);
}

}  // namespace

const PAGEROW kFinishPageRow = {
    .area = "pages/finishing",
    .pages = {{IDD_PAGE_FINISH, IDD_PAGE_FINISH, "Prc_DocFinishingProc_T2", 2, 12001, PreviewKind::Paper,
               PrologueShape::DocPaperListFirst}},
    .hintPages = {IDD_PAGE_FINISH},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_PAGE_FINISH},
};
