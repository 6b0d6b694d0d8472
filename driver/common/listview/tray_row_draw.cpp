/*
 * Paints one row of an owner-drawn report list in layers: the whole row's background, then for
 * each column its background, an optional icon and the text, and last the focus rectangle.
 * ListRowColours gives the colours, the caller's TRAYROWLOOK the icons. The device context is
 * saved on entry and restored on both ways out, so the modes and colours set here do not reach the
 * caller.
 */
#include "common/listview/tray_row_draw.h"

#include "common/handles/handles.h"
#include "common/listview/row_colours.h"

namespace {

constexpr int kIconRoom = 16;

}  // namespace

void DrawTrayListRow(const DRAWITEMSTRUCT* item, int columns, const TRAYROWLOOK& look) {
  HWND list = item->hwndItem;
  const int saved = SaveDC(item->hDC);
  RECT client{};
  GetClientRect(list, &client);
  RECT row = item->rcItem;
  row.left += 1;
  row.right = client.right - 1;
  if (item->itemID == static_cast<UINT>(-1)) {
    DrawFocusRect(item->hDC, &row);
    RestoreDC(item->hDC, saved);
    return;
  }
  const ROWCOLOURS colours = ListRowColours(list, item->itemState, look.showsSelection);
  GdiObject owned(CreateSolidBrush(colours.back));
  auto brush = static_cast<HBRUSH>(owned.get());
  FillRect(item->hDC, &row, brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, colours.fore);
  const int index = static_cast<int>(item->itemID);
  // The low word is the horizontal base unit: a unit of 8 gives an indent of 2 pixels.
  const LONG quarter = LOWORD(GetDialogBaseUnits()) / 4;
  TEXTMETRICW metrics{};
  GetTextMetricsW(item->hDC, &metrics);
  for (int column = 0; column < columns; ++column) {
    RECT cell{};
    if (!ListView_GetSubItemRect(list, index, column, LVIR_BOUNDS, &cell)) continue;
    // Column 0's bounds are the whole row's: cut to the column.
    if (column == 0) cell.right = cell.left + ListView_GetColumnWidth(list, 0);
    const RECT columnRect = cell;
    // Filling the cell again covers what an icon wider than the column before it may have spilled
    // into it.
    FillRect(item->hDC, &columnRect, brush);
    int image = -1;
    if (column == 0) {
      image = look.leadImage;
      // The room depends on leadRoom alone, so rows without an image can still line up with those
      // that have one.
      if (look.leadRoom) cell.left += kIconRoom;
    } else if (column == look.directionColumn) {
      image = look.directionImage;
      cell.left += kIconRoom;
    }
    if (image >= 0 && look.images != nullptr) {
      ImageList_Draw(look.images, image, item->hDC, columnRect.left, columnRect.top, ILD_TRANSPARENT);
    }
    WCHAR text[256] = {};
    ListView_GetItemText(list, index, column, text, 256);
    cell.left += quarter;
    // A cell 20 pixels high with a 16-pixel font starts its text (20 - 16) / 2 = 2 pixels down.
    cell.top += (cell.bottom - cell.top - metrics.tmHeight) / 2;
    DrawTextW(item->hDC, text, -1, &cell, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  owned.reset();
  if ((item->itemState & ODS_FOCUS) != 0 && GetFocus() == list) DrawFocusRect(item->hDC, &row);
  RestoreDC(item->hDC, saved);
}
