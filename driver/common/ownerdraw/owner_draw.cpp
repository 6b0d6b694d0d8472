/*
 * Measures numbers and bitmaps and paints the state background and focus rectangle of owner-drawn
 * items.
 */
#include "common/ownerdraw/owner_draw.h"

#include <cstdio>

int GetMaxDigitCount(int a, int b) {
  // The longest int, -2147483648, takes 11 characters and the terminator, so nothing is cut.
  char text[16];
  const int lengthA = snprintf(text, sizeof text, "%d", a);
  const int lengthB = snprintf(text, sizeof text, "%d", b);
  return lengthA > lengthB ? lengthA : lengthB;
}

ULONGLONG GetBitmapSize(HBITMAP bitmap) {
  BITMAP description{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof description, &description) == 0) {
    return 0;
  }
  // Each half passes through DWORD, so no sign bits spread into the other; 32 wide and 16 high
  // gives 0x0000001000000020.
  return (static_cast<ULONGLONG>(static_cast<DWORD>(description.bmHeight)) << 32) |
         static_cast<DWORD>(description.bmWidth);
}

void DrawOwnerFocusRect(const DRAWITEMSTRUCT* item) {
  if (item != nullptr) {
    DrawFocusRect(item->hDC, &item->rcItem);
  }
}

int OwnerItemBackgroundColor(const DRAWITEMSTRUCT* item) {
  // A disabled list box item keeps the colours of an enabled one.
  const bool grey = (item->itemState & ODS_DISABLED) != 0 && item->CtlType != ODT_LISTBOX;
  if ((item->itemState & ODS_SELECTED) != 0) {
    return grey ? COLOR_INACTIVECAPTION : COLOR_HIGHLIGHT;
  }
  return grey ? COLOR_BTNFACE : COLOR_WINDOW;
}

void FillOwnerItemBackground(const DRAWITEMSTRUCT* item) {
  if (item != nullptr) {
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(OwnerItemBackgroundColor(item)));
  }
}
