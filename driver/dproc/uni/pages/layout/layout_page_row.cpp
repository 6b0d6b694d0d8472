// The built-in stop icons of the Layout page and of its dialogs.
#include "dproc/uni/pages/layout/layout_page_row.h"

#include <iterator>

#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"

namespace {

// All three facts have to hold: a doubleSides of 3 (the Booklet row of g_opt_DoubleSides_Display)
// does not count without bookletUsable and bookletPrint.
bool BookletSet(const STOPICONFACTS& f) { return f.bookletUsable && f.doubleSides == 3 && f.bookletPrint; }

void DoubleSides(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (BookletInSheet(f)) r.Add(154);
}

// At most one reason is added. One-sided printing (1) goes first, so with bindShiftSame set as
// well the result is 91 and not 90.
void BindingShiftBack(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.doubleSides == 1) {
    r.Add(91);
  } else if (f.bindShiftSame) {
    r.Add(90);
  }
}

void ImageShiftBack(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.doubleSides == 1) r.Add(101);
}

void BindingShift(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (BookletSet(f)) r.Add(73);
}

void BindingEdge(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (BookletSet(f)) r.Add(74);
}

// Ties each stop icon's control to the function that adds its reasons. The array is a template
// argument of ApplySharedFactRules below, so it must keep static storage.
constexpr STOPICONRULE kRules[] = {
    {IDC_LAYOUT_DOUBLE_SIDES_STOP, &DoubleSides}, {IDC_BINDSHIFT_BACK_STOP, &BindingShiftBack},
    {IDC_IMGSHIFT_BACK_STOP, &ImageShiftBack},    {IDC_LAYOUT_BINDING_SHIFT_STOP, &BindingShift},
    {IDC_LAYOUT_BINDING_EDGE_STOP, &BindingEdge},
};

// A booklet tells how the Layout page prints it.
int HintText(int, HWND, PAGECONTEXT*, const HINTFACTS& f, HINTLINES& lines) {
  const int booklet = f.doubleSides == 3 ? lines.Add(75) : 0;
  return lines.DeviceReadNotStored(f) | booklet;
}

}  // namespace

// The Print Position dialog is listed for the hint area only, not among the hint pages. Designated
// initializers must keep the order in which PAGEROW declares its members.
const PAGEROW kLayoutPageRow = {
    .area = "pages/layout",
    .pages = {{IDD_PAGE_LAYOUT, IDD_PAGE_LAYOUT, "Prc_DocPaper2Proc", 2, 2000, PreviewKind::Paper,
               PrologueShape::DocPaperListFirst}},
    .stopIcons = &ApplySharedFactRules<kRules>,
    .hintPages = {IDD_PAGE_LAYOUT},
    .hintText = &HintText,
    .hintAreaPages = {IDD_PAGE_LAYOUT, IDD_PRINT_POSITION_SETTING},
};
