/*
 * Draws and sizes the owner-drawn combo boxes of pages and dialogs. AnswerOwnerItems passes the
 * two owner-draw messages to the callbacks of the window, and the draw functions here refuse
 * anything but a combo box, so a callback can try them on any control. FitPictureLists sets
 * heights again through a measure callback once the controls exist. FitListToWholeRows stands
 * apart and trims plain list boxes.
 */
#include "dproc/uni/pages/protocol/option_combo_draw.h"

#include <algorithm>
#include <string>

#include "common/features/option_item.h"
#include "common/handles/handles.h"
#include "common/ownerdraw/option_row_item.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/controls/item_marks.h"
#include "dproc/uni/sheet/controls/owner_draw.h"
#include "dproc/uni/sheet/controls/owner_draw_items.h"

namespace {

constexpr UINT kIconHeight = 16;
constexpr int kPictureSide = 32;
constexpr int kSwatchSide = 16;

}  // namespace

// The mark is the one of the item's sheet, read only for an item drawn.
BOOL DrawOptionComboItem(const DRAWITEMSTRUCT* item, bool marked) {
  if (item == nullptr || item->CtlType != ODT_COMBOBOX) return FALSE;
  int icon = 0;
  if (item->itemID != static_cast<UINT>(-1) && item->itemAction != ODA_FOCUS) {
    const OPTIONITEM* row = ItemMarkRow(item);
    // An unavailable item shows its own row's icon even when `marked` is set; the general
    // constrained icon appears only on a marked item that is still available.
    icon = row == nullptr ? 0 : ItemUnavailable(item) ? row->iconId : marked ? kConstrainedIconId : 0;
  }
  return DrawOptionRowItem(item, icon);
}

BOOL DrawPictureComboItem(const DRAWITEMSTRUCT* item, int image, int mask, int frame, int overlayImage,
                          int overlayMask) {
  if (item == nullptr || item->CtlType != ODT_COMBOBOX) return FALSE;
  const bool focusOnly = item->itemAction == ODA_FOCUS;
  if (item->itemID != static_cast<UINT>(-1) && !focusOnly) {
    FillOwnerItemBackground(item);
    const std::wstring text = OwnerComboItemText(item->hwndItem, item->itemID);
    if (frame < 0) {
      DrawItemIconText(item, 0, text.c_str());
    } else if (overlayImage != 0) {
      DrawItemBitmapOverlayText(item, ImageModule(), image, mask, frame, text.c_str(), overlayImage, overlayMask);
    } else {
      DrawItemBitmapText(item, ImageModule(), image, mask, frame, text.c_str(), kPictureSide, kPictureSide);
    }
  }
  // Filling the background wipes an earlier focus rectangle, so a full redraw of the focused item
  // draws it again. A focus-only action skips the picture and text, and an empty combo (itemID -1)
  // gets the rectangle alone.
  const bool focused = (item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem;
  if (focusOnly || item->itemID == static_cast<UINT>(-1) || focused) DrawOwnerFocusRect(item);
  return TRUE;
}

int ColourSwatchBitmap(LPARAM value) {
  // Indexed by the value itself, with slot 0 as filler: value 2 gives 1072, while 0 or 8 fails the
  // range test and gives no swatch.
  constexpr int kSwatches[] = {0, kBlackSwatch, 1072, 1070, 1067, 1073, 1071, 1069};
  return value >= 1 && value <= 7 ? kSwatches[value] : 0;
}

BOOL DrawColourSwatchItem(const DRAWITEMSTRUCT* item, bool unavailableIcon, int otherSwatch) {
  if (item == nullptr || item->CtlType != ODT_COMBOBOX) return FALSE;
  const auto* row = reinterpret_cast<const OPTIONITEM*>(item->itemData);
  // Item data can also be CB_ERR, which is not null but must not be followed as a pointer.
  const bool hasRow = row != nullptr && item->itemData != static_cast<ULONG_PTR>(CB_ERR);
  if (unavailableIcon && ItemUnavailable(item)) return DrawOptionComboItem(item);
  int swatch = hasRow ? ColourSwatchBitmap(row->value) : 0;
  // Catches both an item without a row and a row whose value has no swatch.
  if (swatch == 0) swatch = otherSwatch;
  const bool focusOnly = item->itemAction == ODA_FOCUS;
  if (item->itemID != static_cast<UINT>(-1) && !focusOnly) {
    FillOwnerItemBackground(item);
    const std::wstring text = OwnerComboItemText(item->hwndItem, item->itemID);
    if (swatch == 0) {
      DrawItemIconText(item, 0, text.c_str());
    } else {
      DrawItemBitmapText(item, ImageModule(), swatch, kSwatchMask, 0, text.c_str(), kSwatchSide, kSwatchSide);
    }
  }
  const bool focused = (item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem;
  if (focusOnly || item->itemID == static_cast<UINT>(-1) || focused) DrawOwnerFocusRect(item);
  return TRUE;
}

void MeasureOptionComboItem(HWND dialog, MEASUREITEMSTRUCT* item) {
  UINT height = kIconHeight;
  HWND combo = GetDlgItem(dialog, static_cast<int>(item->CtlID));
  const WindowDc dcOwner(dialog);
  HDC dc = dcOwner.get();
  if (dc != nullptr) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(combo != nullptr ? combo : dialog, WM_GETFONT, 0, 0));
    if (font == nullptr) font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    // A font 20 high gives 22, while one 13 high gives 15 and leaves the icon's 16 in force.
    if (GetTextMetricsW(dc, &metrics)) height = std::max(height, static_cast<UINT>(metrics.tmHeight + 2));
    if (old != nullptr) SelectObject(dc, old);
  }
  item->itemHeight = height;
}

bool AnswerOwnerItems(HWND window, UINT message, LPARAM lParam, ItemMeasureFn measure, ItemDrawFn draw) {
  if (lParam == 0) return false;
  bool answered = false;
  if (message == WM_MEASUREITEM) answered = measure(window, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
  if (message == WM_DRAWITEM) answered = draw(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  if (answered) SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
  return answered;
}

void FitPictureLists(HWND window, ListMeasureFn measure) {
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    // The same style bit means other things in other window classes, so the class name is checked
    // as well.
    if ((GetWindowLongW(child, GWL_STYLE) & CBS_OWNERDRAWFIXED) == 0) continue;
    WCHAR cls[16] = {};
    GetClassNameW(child, cls, ARRAYSIZE(cls));
    if (CompareStringOrdinal(cls, -1, L"ComboBox", -1, TRUE) != CSTR_EQUAL) continue;
    MEASUREITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(child));
    item.itemID = static_cast<UINT>(-1);
    if (!measure(&item)) continue;
    // Index -1 sets the selection field and index 0 the items of the list; neither call changes
    // the other height.
    SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item.itemHeight);
    SendMessageW(child, CB_SETITEMHEIGHT, 0, item.itemHeight);
  }
}

void FitListToWholeRows(HWND list) {
  if (list == nullptr) return;
  const LRESULT row = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
  RECT client{}, window{};
  if (row <= 0 || row == LB_ERR || !GetClientRect(list, &client) || !GetWindowRect(list, &window)) return;
  const LONG height = client.bottom - client.top;
  // A client area 100 high with rows of 16 holds 6 rows and shrinks to 96; one only 10 high grows
  // to a single row of 16.
  const LONG rows = height / row > 0 ? height / row : 1;
  if (rows * row == height) return;
  // SetWindowPos takes the outer size, so the border is added back to the height of the rows.
  const LONG frame = (window.bottom - window.top) - height;
  SetWindowPos(list, nullptr, 0, 0, window.right - window.left, static_cast<int>(rows * row + frame),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
