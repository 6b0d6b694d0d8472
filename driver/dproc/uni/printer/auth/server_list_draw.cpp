/*
 * Sets the fixed item height and paints one entry of the server combo box: background, text, then
 * focus frame. The text is fetched from the combo box at each draw, so nothing is kept between
 * calls.
 */
#include "dproc/uni/printer/auth/server_list_draw.h"

#include <string>

void MeasureServerItem(MEASUREITEMSTRUCT* item) {
  if (item != nullptr) item->itemHeight = kServerItemHeight;
}

namespace {

// The text of entry `index` of the combo box, empty when there is none.
std::wstring EntryText(HWND combo, UINT index) {
  // An item ID of -1 means there is no entry, as in an empty or unselected combo box; only the
  // background and focus are drawn then.
  if (combo == nullptr || index == static_cast<UINT>(-1)) return {};
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (length <= 0) return {};
  // The reported length leaves out the terminating null that CB_GETLBTEXT writes, hence one
  // character more; the resize below cuts it off again.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
  return text;
}

}  // namespace

void DrawServerItem(const DRAWITEMSTRUCT* item) {
  if (item == nullptr || item->hDC == nullptr) return;
  HDC dc = item->hDC;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  // Disabled wins over selected, so a greyed list shows no highlight.
  const bool selected = !disabled && (item->itemState & ODS_SELECTED) != 0;
  RECT box = item->rcItem;
  FillRect(dc, &box, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const std::wstring text = EntryText(item->hwndItem, item->itemID);
  if (!text.empty()) {
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(item->hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT textBox = box;
    textBox.left += 2;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The device context belongs to the control, so its colour, mode and font are put back.
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (old != nullptr) SelectObject(dc, old);
  }
  if ((item->itemState & ODS_FOCUS) != 0 && !disabled) DrawFocusRect(dc, &box);
}
