// The Quality pages' exported procedures: the page's steps, and the
// owner-drawn lists: the colour matching rows, the resolutions with the mark
// of those that cannot print the watermark, and the option combos.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/quality/quality_page.h"
#include "dproc/uni/sheet/controls/owner_draw.h"
#include "dproc/uni/sheet/controls/owner_draw_items.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

namespace {

// Option combos that are measured and drawn alike. The resolution list is left out because, though
// measured the same way, it needs a mark worked out when it is drawn.
bool IsOptionCombo(UINT id) {
  return id == IDC_QUA_PATTERN || id == IDC_QUA_COMPRESSION || id == IDC_QUA_SELECT_COLOR ||
         id == IDC_QUA_TWO_COLORS || id == IDC_QUA_EDGE_LEVEL;
}

// False means the control is none of these lists and item was left untouched.
bool MeasureQualityItem(HWND page, MEASUREITEMSTRUCT* item) {
  if (item->CtlID == static_cast<UINT>(IDC_QUA_MATCHING)) {
    item->itemHeight = kColorMatchRowHeight;
    return true;
  }
  if (item->CtlID != static_cast<UINT>(IDC_QUA_RESOLUTION) && !IsOptionCombo(item->CtlID)) return false;
  MeasureOptionComboItem(page, item);
  return true;
}

// A colour matching row: its warning icon while the rules mark it, the text
// in the colours of the item's state.
void DrawColorMatchItem(HWND page, const DRAWITEMSTRUCT* item) {
  // A change of focus alone redraws no background, icon or text. This test comes before the one
  // for -1 because an empty list box can still take the focus.
  if (item->itemAction == ODA_FOCUS) {
    DrawOwnerFocusRect(item);
    return;
  }
  // Windows passes -1 when the list is empty, so there is no row to read.
  if (item->itemID == static_cast<UINT>(-1)) return;
  FillOwnerItemBackground(item);
  const auto* row = reinterpret_cast<const OPTIONITEM*>(item->itemData);
  const SESSIONWORK* work = GetSessionWork(GetDlgContext(page));
  // Item data can be null or LB_ERR instead of a row. Both are ruled out before the rules are
  // asked, so unavailable being true also guarantees that row can be dereferenced for its icon
  // below.
  const bool unavailable =
      row != nullptr && item->itemData != static_cast<ULONG_PTR>(LB_ERR) && SheetRowConstrained(work, row) != 0;
  const LRESULT length = SendMessageW(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0);
  std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
  if (length > 0) {
    // LB_GETTEXTLEN leaves out the terminator that LB_GETTEXT writes: a text of 5 characters needs
    // a buffer of 6. An LB_ERR length is negative and leaves the text empty.
    std::vector<WCHAR> buffer(static_cast<size_t>(length) + 1);
    SendMessageW(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.data();
  }
  DrawItemIconText(item, unavailable ? row->iconId : 0, text.c_str());
}

bool DrawQualityItem(HWND page, const DRAWITEMSTRUCT* item) {
  if (item->CtlID == static_cast<UINT>(IDC_QUA_MATCHING)) {
    DrawColorMatchItem(page, item);
    return true;
  }
  if (item->CtlID == static_cast<UINT>(IDC_QUA_RESOLUTION)) {
    const auto* row = reinterpret_cast<const RESOLUTIONROW*>(item->itemData);
    // With no item selected the ID is -1; the test short-circuits, so row is not looked up and the
    // item is drawn unmarked.
    const bool marked = item->itemID != static_cast<UINT>(-1) &&
                        ResolutionRowMarked(GetSessionWork(GetDlgContext(page)), UiDevDesc(), row);
    DrawOptionComboItem(item, marked);
    return true;
  }
  return IsOptionCombo(item->CtlID) && DrawOptionComboItem(item) != FALSE;
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocQualityPrnMonoProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocQualityPrnMonoProc", 0, [&]() -> INT_PTR {
    // Owner-drawn items are answered first; a handled message never reaches the page's steps.
    if (AnswerOwnerItems(page, message, lParam, &MeasureQualityItem, &DrawQualityItem)) return TRUE;
    return RunDocPage(kQualityMonoPageId, &MakeMonoQualityPage, MonoQualityHelpIds(), page, message, wParam, lParam);
  });
}

extern "C" INT_PTR CALLBACK Prc_DocQualityProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocQualityProc", 0, [&]() -> INT_PTR {
    // Both pages share the measuring and drawing functions, so a change to either shows on both.
    if (AnswerOwnerItems(page, message, lParam, &MeasureQualityItem, &DrawQualityItem)) return TRUE;
    return RunDocPage(kQualityColourPageId, &MakeColourQualityPage, ColourQualityHelpIds(), page, message, wParam,
                      lParam);
  });
}
