/*
 * Tests the disabled state before the selection, so a selected row of a disabled list is still
 * drawn grey.
 */
#include "common/listview/row_colours.h"

#include <commctrl.h>

ROWCOLOURS ListRowColours(HWND list, UINT itemState, bool showsSelection) {
  if (!IsWindowEnabled(list)) return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT)};
  if (showsSelection && (itemState & ODS_SELECTED) != 0) {
    return {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)};
  }
  ROWCOLOURS colours{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
  const COLORREF listBack = ListView_GetTextBkColor(list);
  // CLR_NONE and CLR_DEFAULT are markers, not colours to paint with, so the window colour stays.
  if (listBack != CLR_NONE && listBack != CLR_DEFAULT) colours.back = listBack;
  return colours;
}
