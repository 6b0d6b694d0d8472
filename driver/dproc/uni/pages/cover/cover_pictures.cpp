/*
 * Measures and draws the Cover Page's owner-drawn lists. Kind lists show a picture, which
 * CoverKindPicture picks from the value of the option row in the item data; tray lists go to the
 * shared option drawing. The same measuring function serves WM_MEASUREITEM and FitCoverLists, so
 * both give one height.
 */
#include "dproc/uni/pages/cover/cover_pictures.h"

#include "common/features/option_item.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

namespace {

// Matches the 32-pixel frames of the picture strips; a different frame size needs this changed
// too.
constexpr UINT kPictureItemHeight = 32;
// The mark over a kind whose choice the rules refuse.
constexpr int kRefusedMark = 779;
constexpr int kRefusedMarkMask = 780;

bool IsKindList(UINT id) {
  return id == IDC_COVER_FRONT_KIND || id == IDC_COVER_BACK_KIND || id == IDC_COVER_SEPARATOR_KIND ||
         id == IDC_COVER_OHP_KIND;
}

bool IsTrayList(UINT id) {
  return id == IDC_COVER_FRONT_TRAY || id == IDC_COVER_BACK_TRAY || id == IDC_COVER_SEPARATOR_TRAY ||
         id == IDC_COVER_OHP_TRAY;
}

bool MeasureKindList(MEASUREITEMSTRUCT* item) {
  if (!IsKindList(item->CtlID)) return false;
  item->itemHeight = kPictureItemHeight;
  return true;
}

bool DrawKindItem(HWND page, const DRAWITEMSTRUCT* item) {
  // Item id -1 is what Windows sends for an empty combo box, and item data of 0 or CB_ERR is no
  // address. In these cases `row` stays null and the value becomes -1, which gives frame 0.
  const bool hasRow = item->itemID != static_cast<UINT>(-1) && item->itemData != 0 &&
                      item->itemData != static_cast<ULONG_PTR>(CB_ERR);
  const auto* row = hasRow ? reinterpret_cast<const OPTIONITEM*>(item->itemData) : nullptr;
  const COVERPICTURE p = CoverKindPicture(static_cast<int>(item->CtlID), row != nullptr ? row->value : -1);
  // The covers' kinds carry the refused mark; the other lists do not.
  const bool covers = item->CtlID == IDC_COVER_FRONT_KIND || item->CtlID == IDC_COVER_BACK_KIND;
  // The row is tested first, so the rules are asked only about a real cover kind.
  const bool refused = covers && row != nullptr && SheetRowConstrained(GetSessionWork(GetDlgContext(page)), row) != 0;
  return DrawPictureComboItem(item, p.image, p.mask, p.frame, refused ? kRefusedMark : 0,
                              refused ? kRefusedMarkMask : 0) != FALSE;
}

}  // namespace

COVERPICTURE CoverKindPicture(int listId, int value) {
  switch (listId) {
    case IDC_COVER_FRONT_KIND:
    case IDC_COVER_BACK_KIND: {
      const bool front = listId == IDC_COVER_FRONT_KIND;
      // Frames do not follow the values: kinds 1 and 4 share frame 1, 2 gives 3, 3 gives 4, 5
      // gives 2, and anything else, -1 included, gives 0.
      const int frame = value == 1 || value == 4 ? 1 : value == 2 ? 3 : value == 3 ? 4 : value == 5 ? 2 : 0;
      return {front ? 178 : 181, front ? 180 : 182, frame};
    }
    case IDC_COVER_SEPARATOR_KIND:
      // Kind 3 takes frame 4, not 3.
      return {185, 186, value == 1 ? 1 : value == 2 ? 2 : value == 3 ? 4 : 0};
    case IDC_COVER_OHP_KIND:
      return {183, 184, value == 1 ? 1 : value == 2 ? 2 : 0};
    default:
      return {0, 0, -1};
  }
}

void FitCoverLists(HWND page) { FitPictureLists(page, &MeasureKindList); }

bool AnswerCoverDrawing(HWND page, UINT message, LPARAM lParam) {
  return AnswerOwnerItems(
      page, message, lParam,
      [](HWND window, MEASUREITEMSTRUCT* item) {
        if (MeasureKindList(item)) return true;
        // A list that is neither kind nor tray is reported as not answered.
        if (!IsTrayList(item->CtlID)) return false;
        MeasureOptionComboItem(window, item);
        return true;
      },
      [](HWND window, const DRAWITEMSTRUCT* item) {
        if (IsKindList(item->CtlID)) return DrawKindItem(window, item);
        return IsTrayList(item->CtlID) && DrawOptionComboItem(item) != FALSE;
      });
}
