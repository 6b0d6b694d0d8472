#include "dproc/uni/sheet/controls/whole_rows.h"

#include <commctrl.h>

#include <cwchar>

namespace {

bool ClassIs(HWND window, const wchar_t* name) {
  WCHAR cls[64] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  return _wcsicmp(cls, name) == 0;
}

// The rows' part of the client area (below a list view's header) and the
// height of one row; false when the list has no row height to go by.
bool RowsArea(HWND list, int* area, int* rowHeight) {
  RECT client{};
  if (!GetClientRect(list, &client)) return false;
  if (ClassIs(list, WC_LISTBOXW)) {
    const LRESULT height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    if (height == LB_ERR || height <= 0) return false;
    *area = client.bottom - client.top;
    *rowHeight = static_cast<int>(height);
    return true;
  }
  if (!ClassIs(list, WC_LISTVIEWW) || ListView_GetItemCount(list) == 0) return false;
  RECT row{};
  if (!ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS) || row.bottom <= row.top) return false;
  int header = 0;
  HWND head = ListView_GetHeader(list);
  // The dialog may not be in sight yet: the header's own style says whether it shows.
  if (head != nullptr && (GetWindowLongW(head, GWL_STYLE) & WS_VISIBLE) != 0) {
    RECT r{};
    GetWindowRect(head, &r);
    header = r.bottom - r.top;
  }
  *area = client.bottom - client.top - header;
  *rowHeight = row.bottom - row.top;
  return true;
}

// The pixels of a further row the list shows under its last whole row.
int PartRowPixels(HWND list) {
  int area = 0, rowHeight = 0;
  // A list with room for less than one row keeps the room it has.
  if (list == nullptr || !RowsArea(list, &area, &rowHeight) || area < rowHeight) return 0;
  return area % rowHeight;
}

}  // namespace

int EndListOnWholeRow(HWND list) {
  // A shorter list may need a scroll bar it did not have, which takes room
  // from the rows again: a few rounds settle it.
  int shorter = 0;
  for (int round = 0; round < 3; ++round) {
    const int part = PartRowPixels(list);
    if (part <= 0) break;
    RECT window{};
    GetWindowRect(list, &window);
    SetWindowPos(list, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - part,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    shorter += part;
  }
  return shorter;
}
