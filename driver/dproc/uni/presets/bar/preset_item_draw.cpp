/*
 * Draws and measures the preset items of owner-drawn combos and lists: a mark for shared or
 * personal, the preset's own icon when it has one shown, then the name cut to the room left.
 * DrawEasySetItem finds the entry from the item data, has PresetItemLayout place the parts and
 * draws both icons from vertical strips. FitEasySetDropWidth starts from the same text position,
 * so a change to the layout also changes the width of the dropped list. Colours, background mode
 * and font are put back on the device context after use.
 */
#include "dproc/uni/presets/bar/preset_item_draw.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "common/ownerdraw/owner_draw.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

namespace {

// Row `row` of a strip over its mask at (x, y): the mask with SRCAND, the
// picture with SRCINVERT. Nothing for a row past the strip's end.
void DrawStripRow(HDC dc, int x, int y, int strip, int mask, int row) {
  // The whole row must fit: a strip three icons high has rows 0 to 2, and row 3 draws nothing.
  if (row < 0 || (row + 1) * kPresetIconSide > ImageBitmapSize(strip).cy) return;
  // The one-bit mask takes the context's text and background colours.
  const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
  // Zero bits of the mask become the text colour and one bits the background colour. With SRCAND,
  // black clears the pixels under the picture and white keeps the rest.
  const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
  const RECT area{x, y, x + kPresetIconSide, y + kPresetIconSide};
  DrawMaskedBitmapPart(dc, area, strip, mask, POINT{0, row * kPresetIconSide});
  SetTextColor(dc, text);
  SetBkColor(dc, back);
}

// Items may come from a combo or a list box, whose text messages differ. Window class names ignore
// case, hence the comparison.
bool IsCombo(HWND control) {
  WCHAR name[16] = {};
  GetClassNameW(control, name, 16);
  return _wcsicmp(name, L"ComboBox") == 0;
}

std::wstring ItemText(const DRAWITEMSTRUCT* item) {
  const bool combo = IsCombo(item->hwndItem);
  const LRESULT length = SendMessageW(item->hwndItem, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, item->itemID, 0);
  if (length <= 0) return L"";
  // The length the control reports leaves out the terminator, so one more character is needed.
  std::vector<WCHAR> text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(item->hwndItem, combo ? CB_GETLBTEXT : LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

void FocusIfAsked(const DRAWITEMSTRUCT* item) {
  const bool focused = (item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem;
  if (item->itemID == static_cast<UINT>(-1) || (item->itemAction & ODA_FOCUS) != 0 || focused) DrawOwnerFocusRect(item);
}

// Half the horizontal dialog base unit, in pixels: a base unit of 8 gives a margin of 4.
int HalfBaseUnit() { return LOWORD(GetDialogBaseUnits()) / 2; }

}  // namespace

// Places the icons and text; an x of -1 means the icon is not drawn. With left 0 and margin 4, the
// kind icon is at 4, the preset icon at 22 and the text at 42. List rows keep 42 even without an
// icon, so the names line up. The combo's edit field closes the gap: 24 without a preset icon, 4
// without an entry.
PRESETITEMLAYOUT PresetItemLayout(const RECT& rect, int margin, const EasySetEntry* entry, bool comboEdit) {
  PRESETITEMLAYOUT layout{{-1, -1}, {-1, -1}, 0};
  const int x0 = rect.left + margin;
  const int y0 = rect.top + (rect.bottom - rect.top - kPresetIconSide) / 2;
  const bool iconShown = entry != nullptr && entry->header.iconShown != 0;
  if (entry != nullptr) layout.kindIcon = {x0, y0};
  if (iconShown) layout.presetIcon = {x0 + 18, y0};
  if (!comboEdit) {
    layout.textLeft = x0 + 34 + margin;
  } else if (entry == nullptr) {
    layout.textLeft = rect.left + margin;
  } else {
    layout.textLeft = x0 + (iconShown ? 34 : 16) + margin;
  }
  return layout;
}

// An empty rectangle and no entry suffice, because the text of a list row starts at the same
// offset whatever the entry.
int PresetItemTextLeft() { return PresetItemLayout(RECT{}, HalfBaseUnit(), nullptr, false).textLeft; }

// The item data is either the entry itself or the address of a pointer to it, as `mode` says.
// Zero, as on the untitled item, and CB_ERR both give null.
const EasySetEntry* EasySetOfItem(ULONG_PTR itemData, int mode) {
  if (itemData == 0 || itemData == static_cast<ULONG_PTR>(CB_ERR)) return nullptr;
  if (mode == kItemDataIsEntry) return reinterpret_cast<const EasySetEntry*>(itemData);
  return *reinterpret_cast<EasySetEntry* const*>(itemData);
}

std::wstring FittedPresetName(HDC dc, const std::wstring& name, int width) {
  if (dc == nullptr || width <= 0) return name;
  // Room for the ellipsis the context may put in place of the cut end.
  std::vector<WCHAR> text(name.begin(), name.end());
  // DT_MODIFYSTRING may add up to four characters; the fifth is the terminator.
  text.resize(name.size() + 5, L'\0');
  RECT area{0, 0, width, 1};
  // DT_CALCRECT keeps this call from drawing, so only the text in the buffer changes.
  DrawTextW(dc, text.data(), -1, &area,
            DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT | DT_LEFT);
  return text.data();
}

void DrawEasySetItem(HWND, const DRAWITEMSTRUCT* item, int mode) {
  if (item == nullptr) return;
  if (item->itemID == static_cast<UINT>(-1)) {
    FillOwnerItemBackground(item);
    FocusIfAsked(item);
    return;
  }
  // Only the focus changed: the icons and text are still on screen and are not painted again.
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) {
    FocusIfAsked(item);
    return;
  }
  FillOwnerItemBackground(item);
  const EasySetEntry* entry = EasySetOfItem(item->itemData, mode);
  const PRESETITEMLAYOUT layout =
      PresetItemLayout(item->rcItem, HalfBaseUnit(), entry, (item->itemState & ODS_COMBOBOXEDIT) != 0);
  if (entry != nullptr) {
    DrawStripRow(item->hDC, layout.kindIcon.x, layout.kindIcon.y, kPresetKindStrip, kPresetKindMask,
                 entry->kind == kPresetShared ? 0 : 1);
    if (layout.presetIcon.x >= 0)
      DrawStripRow(item->hDC, layout.presetIcon.x, layout.presetIcon.y, kPresetIconStrip, kPresetIconMask,
                   entry->header.iconIndex);
  }
  const int colour = (item->itemState & ODS_SELECTED) != 0   ? COLOR_HIGHLIGHTTEXT
                     : (item->itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT
                                                             : COLOR_WINDOWTEXT;
  const COLORREF oldColour = SetTextColor(item->hDC, GetSysColor(colour));
  const int oldMode = SetBkMode(item->hDC, TRANSPARENT);
  // The untitled item has no entry, so its text comes from the control.
  const std::wstring text =
      entry != nullptr ? std::wstring(entry->header.name, wcsnlen(entry->header.name, 32)) : ItemText(item);
  RECT area = item->rcItem;
  area.left = layout.textLeft;
  const std::wstring shown = FittedPresetName(item->hDC, text, area.right - area.left);
  DrawTextW(item->hDC, shown.c_str(), static_cast<int>(shown.size()), &area,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
  SetBkMode(item->hDC, oldMode);
  SetTextColor(item->hDC, oldColour);
  FocusIfAsked(item);
}

// The item's index is itself the row in the icon strip, so the control's items must follow the
// strip's order.
void DrawEasySetIconItem(HWND, const DRAWITEMSTRUCT* item) {
  if (item == nullptr) return;
  FillOwnerItemBackground(item);
  if (item->itemID != static_cast<UINT>(-1)) {
    const RECT& r = item->rcItem;
    DrawStripRow(item->hDC, r.left + (r.right - r.left - kPresetIconSide) / 2,
                 r.top + (r.bottom - r.top - kPresetIconSide) / 2, kPresetIconStrip, kPresetIconMask,
                 static_cast<int>(item->itemID));
  }
  FocusIfAsked(item);
}

// Only raises the height, so that an icon fits with two pixels to spare; a taller item keeps its
// height.
void MeasureEasySetItem(MEASUREITEMSTRUCT* item) {
  if (item != nullptr && item->itemHeight < kPresetIconSide + 2) item->itemHeight = kPresetIconSide + 2;
}

void FitEasySetDropWidth(HWND combo) {
  if (combo == nullptr) return;
  HDC dc = GetDC(combo);
  if (dc == nullptr) return;
  // A new device context holds the system font, so the combo's own font is selected to measure the
  // names as they are drawn. A null font means the system font, which needs no change.
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  int widest = 0;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length <= 0) continue;
    std::vector<WCHAR> text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    SIZE size{};
    if (GetTextExtentPoint32W(dc, text.data(), static_cast<int>(length), &size)) widest = std::max<int>(widest, size.cx);
  }
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(combo, dc);
  // The names start behind the icons, end a margin before the scroll bar,
  // and the list's frame takes its borders.
  const int need = PresetItemTextLeft() + widest + HalfBaseUnit() + GetSystemMetrics(SM_CXVSCROLL) +
                   2 * GetSystemMetrics(SM_CXEDGE);
  RECT own{};
  GetWindowRect(combo, &own);
  // The list is not made narrower than the combo: a need of 187 pixels widens the list of a
  // 150-pixel combo to 187, while a 250-pixel combo keeps 250.
  SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max<LONG>(need, own.right - own.left)), 0);
}
