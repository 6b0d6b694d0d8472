/*
 * Draws and measures the finishing page's owner-drawn lists and manages the list tip of its
 * folding combo. The folding list shows one picture per fold, chosen by the value of the item's
 * option row, while five other lists use the shared option drawing. Messages for other controls
 * are left unanswered.
 */
#include "dproc/uni/pages/finishing/finish_drawing.h"

#include "common/features/option_item.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/finishing/fold_pictures.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"

namespace {

constexpr UINT kFoldItemHeight = 32;

// A list missing here is neither measured nor drawn by AnswerFinishDrawing, so a new icon list
// must be added.
bool IsIconList(UINT id) {
  switch (id) {
    case IDC_FINISH_STAPLE_OP:
    case IDC_FINISH_PUNCH_OP:
    case IDC_FINISH_OUTPUT_ORDER:
    case IDC_FINISH_OUTPUT_TRAY:
    case IDC_FINISH_PAPER_ARRANGEMENT:
      return true;
    default:
      return false;
  }
}

bool DrawFoldItem(const DRAWITEMSTRUCT* item) {
  // An empty combo box sends item id -1, and data of 0 or CB_ERR is no row address; the value -1
  // then stands for no fold row.
  const bool hasRow = item->itemID != static_cast<UINT>(-1) && item->itemData != 0 &&
                      item->itemData != static_cast<ULONG_PTR>(CB_ERR);
  const int value = hasRow ? reinterpret_cast<const OPTIONITEM*>(item->itemData)->value : -1;
  const FOLDPICTURE p = FoldPicture(value);
  return DrawPictureComboItem(item, p.image, p.mask, 0) != FALSE;
}

bool MeasureFoldList(MEASUREITEMSTRUCT* item) {
  if (item->CtlID != IDC_FINISH_FOLDING_OP) return false;
  item->itemHeight = kFoldItemHeight;
  return true;
}

}  // namespace

// Uses the measuring function that also answers WM_MEASUREITEM, so both give 32.
void FitFoldList(HWND page) { FitPictureLists(page, &MeasureFoldList); }

bool AnswerFinishDrawing(HWND page, UINT message, LPARAM lParam) {
  return AnswerOwnerItems(
      page, message, lParam,
      [](HWND window, MEASUREITEMSTRUCT* item) {
        if (MeasureFoldList(item)) return true;
        if (!IsIconList(item->CtlID)) return false;
        MeasureOptionComboItem(window, item);
        return true;
      },
      [](HWND, const DRAWITEMSTRUCT* item) {
        // The folding list is tested first because IsIconList does not include it.
        if (item->CtlID == IDC_FINISH_FOLDING_OP) return DrawFoldItem(item);
        return IsIconList(item->CtlID) && DrawOptionComboItem(item) != FALSE;
      });
}

void SubclassFoldingCombo(HWND page) { SubclassComboListTip(GetDlgItem(page, IDC_FINISH_FOLDING_OP)); }

void CloseFoldingTip(HWND page) { DestroyComboListTip(GetDlgItem(page, IDC_FINISH_FOLDING_OP)); }

void RestoreFoldingCombo(HWND page) { RestoreComboListTip(GetDlgItem(page, IDC_FINISH_FOLDING_OP)); }
