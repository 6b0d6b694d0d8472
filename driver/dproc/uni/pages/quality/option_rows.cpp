#include "dproc/uni/pages/quality/option_rows.h"

#include <climits>
#include <vector>

#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

RECT PlaceOnPage(HWND page, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The top of the row's highest control as the template lays it (INT_MAX when
// the template holds none of them), and whether the row is in sight; the
// page itself is not shown yet while it initialises, so a control's own
// style says it.
struct ROWPLACE {
  int top = INT_MAX;
  bool shown = false;
};

ROWPLACE PlaceOfRow(HWND page, const OPTIONROW& row) {
  ROWPLACE place;
  for (int id : row.ids) {
    if (id == 0) break;
    HWND control = GetDlgItem(page, id);
    if (control == nullptr) continue;
    const RECT r = PlaceOnPage(page, control);
    if (r.top < place.top) place.top = r.top;
    if ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0) place.shown = true;
  }
  return place;
}

}  // namespace

void StackOptionRows(HWND page, const OPTIONROW* rows, size_t count) {
  if (page == nullptr || rows == nullptr || count == 0) return;
  std::vector<ROWPLACE> places;
  for (size_t i = 0; i < count; ++i) places.push_back(PlaceOfRow(page, rows[i]));
  int y = INT_MAX;
  int lastPitch = 0;
  for (size_t i = 0; i < count; ++i) {
    if (places[i].top == INT_MAX) continue;
    if (y == INT_MAX) y = places[i].top;
    int pitch = lastPitch;
    for (size_t next = i + 1; next < count; ++next) {
      if (places[next].top == INT_MAX) continue;
      pitch = places[next].top - places[i].top;
      break;
    }
    lastPitch = pitch;
    if (!places[i].shown) continue;
    const int dy = y - places[i].top;
    for (int id : rows[i].ids) {
      if (id == 0) break;
      HWND control = GetDlgItem(page, id);
      if (control == nullptr || dy == 0) continue;
      const RECT r = PlaceOnPage(page, control);
      SetWindowPos(control, nullptr, r.left, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    y += pitch;
  }
  StoreStopIconRect(page);
}
