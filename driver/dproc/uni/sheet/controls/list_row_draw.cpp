/*
 * Paints the rows of owner-drawn report lists and the items of an owner-drawn combo box.
 * DrawListRow fills the background, then adds the icon and the column texts, and draws the focus
 * rectangle last so that the fill does not cover it. DrawLocationItem does the same for a combo
 * box item, but leaves the drawing to the shared owner-draw helpers and shows the mark's icon when
 * the rules make the item unavailable.
 */
#include "dproc/uni/sheet/controls/list_row_draw.h"

#include <commctrl.h>

#include <string>

#include "common/ownerdraw/owner_draw.h"
#include "common/ownerdraw/owner_draw_items.h"
#include "dproc/uni/sheet/controls/item_marks.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

namespace {

constexpr int kTextChars = 260;

bool Selected(const DRAWITEMSTRUCT* item) { return (item->itemState & ODS_SELECTED) != 0; }
bool ListEnabled(const DRAWITEMSTRUCT* item) { return IsWindowEnabled(item->hwndItem) != FALSE; }

int BackgroundColour(const DRAWITEMSTRUCT* item) {
  if (Selected(item)) return ListEnabled(item) ? COLOR_HIGHLIGHT : COLOR_INACTIVECAPTION;
  return ListEnabled(item) ? COLOR_WINDOW : COLOR_BTNFACE;
}

// A disabled list is tested first, so its selected row has grey text as well.
int TextColour(const DRAWITEMSTRUCT* item) {
  if (!ListEnabled(item)) return COLOR_GRAYTEXT;
  return Selected(item) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
}

// Column `column`'s part of the row: column 0 from 16 pixels in (past the
// icon) to its width, the others after it, each its own width.
RECT ColumnRect(const DRAWITEMSTRUCT* item, int column) {
  RECT r = item->rcItem;
  // Starting from the row's own left edge keeps the columns in place when the list is scrolled
  // sideways. With widths of 100 and 80 and a left edge of 0, column 1 runs from 100 to 180.
  int left = r.left;
  for (int c = 0; c < column; ++c) left += ListView_GetColumnWidth(item->hwndItem, c);
  r.right = left + ListView_GetColumnWidth(item->hwndItem, column);
  r.left = column == 0 ? left + kListRowHeight : left;
  return r;
}

void DrawFocus(const DRAWITEMSTRUCT* item) {
  RECT r = item->rcItem;
  DrawFocusRect(item->hDC, &r);
}

}  // namespace

void DrawListRowIcon(const DRAWITEMSTRUCT* item) {
  RECT area = item->rcItem;
  // The top must be moved before the bottom is set from it, since centring needs the row's old
  // height.
  area.top += (area.bottom - area.top - kListRowHeight) / 2;
  area.bottom = area.top + kListRowHeight;
  area.right = area.left + kListRowHeight;
  DrawMaskedBitmap(item->hDC, area, kListRowIconBitmap, kListRowIconMask);
}

void DrawListColumnText(const DRAWITEMSTRUCT* item, int column) {
  WCHAR text[kTextChars] = {};
  ListView_GetItemText(item->hwndItem, static_cast<int>(item->itemID), column, text, kTextChars);
  const RECT cell = ColumnRect(item, column);
  TEXTMETRICW metrics{};
  GetTextMetricsW(item->hDC, &metrics);
  const int oldMode = SetBkMode(item->hDC, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(item->hDC, GetSysColor(TextColour(item)));
  // A quarter of the horizontal base unit is one dialog unit: 2 pixels when the base unit is 8.
  const int x = cell.left + LOWORD(GetDialogBaseUnits()) / 4;
  const int y = (cell.top + cell.bottom - metrics.tmHeight) / 2;
  ExtTextOutW(item->hDC, x, y, ETO_CLIPPED, &cell, text, static_cast<UINT>(lstrlenW(text)), nullptr);
  // The device context serves the columns that follow, so its colour and mode are put back.
  SetTextColor(item->hDC, oldColour);
  SetBkMode(item->hDC, oldMode);
}

void DrawListRow(const DRAWITEMSTRUCT* item, int columns, bool withIcon) {
  if (item == nullptr) return;
  // An item number of -1 means an empty list, where there is no text to fetch and just the focus
  // is shown.
  if (item->itemID == static_cast<UINT>(-1)) {
    DrawFocus(item);
    return;
  }
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    RECT r = item->rcItem;
    FillRect(item->hDC, &r, GetSysColorBrush(BackgroundColour(item)));
    if (withIcon) DrawListRowIcon(item);
    for (int column = 0; column < columns; ++column) DrawListColumnText(item, column);
  }
  if ((item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem) DrawFocus(item);
}

void DrawLocationItem(const DRAWITEMSTRUCT* item) {
  const bool focusOnly = item->itemAction == ODA_FOCUS;
  if (item->itemID != static_cast<UINT>(-1) && !focusOnly) {
    FillOwnerItemBackground(item);
    const LRESULT length = SendMessageW(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0);
    // CB_GETLBTEXTLEN answers a negative value on failure, which gives an empty text here. The
    // terminator that CB_GETLBTEXT writes falls on the string's own.
    std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
    if (length > 0) SendMessageW(item->hwndItem, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()));
    // Reading iconId needs no null check, because ItemUnavailable is true only for an item that
    // has a row.
    DrawItemIconText(item, ItemUnavailable(item) ? ItemMarkRow(item)->iconId : 0, text.c_str());
  }
  const bool focused = (item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem;
  if (focusOnly || item->itemID == static_cast<UINT>(-1) || focused) DrawOwnerFocusRect(item);
}
