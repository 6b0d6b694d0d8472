/*
 * Closes the vertical gaps that hidden rows leave in a dialog. Visibility must be set first, and
 * the rows must still stand at their original places, because the places are read from the
 * controls' current tops. StackShownRows only moves its rows and returns the height gained, for
 * the caller to pass on to CloseColumnGap; StackShownControlRows passes its gain to RaiseAndShrink
 * itself.
 */
#include "dproc/uni/sheet/controls/row_stack.h"

#include <utility>
#include <vector>

#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

void MoveTo(HWND control, LONG left, LONG top) {
  SetWindowPos(control, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// With rows at 10, 30 and 50 and the middle one hidden, the third moves to 30 and the answer is 50
// - 30 = 20.
int StackShownRows(HWND dialog, std::initializer_list<int> rows) {
  std::vector<LONG> places;
  std::vector<std::pair<HWND, int>> shown;
  for (int id : rows) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) continue;
    places.push_back(GetDlgItemClientRect(dialog, id).top);
    // The style bit is the control's own; IsWindowVisible would also fail while the dialog itself
    // is not yet shown.
    if ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0) shown.emplace_back(control, id);
  }
  if (places.empty() || shown.size() == places.size()) return 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    MoveTo(shown[i].first, GetDlgItemClientRect(dialog, shown[i].second).left, places[i]);
  }
  // The column ended at its last place and now ends at the place of its
  // last shown row; with none shown, the first place goes as well.
  if (!shown.empty()) return static_cast<int>(places.back() - places[shown.size() - 1]);
  // The first two places give the row height: 10, 30 and 50 with none shown make 40 + 20 = 60.
  const LONG pitch = places.size() > 1 ? places[1] - places[0] : 0;
  return static_cast<int>(places.back() - places.front() + pitch);
}

void CloseColumnGap(HWND dialog, int frame, std::initializer_list<int> below, int shift) {
  if (shift <= 0) return;
  if (HWND box = GetDlgItem(dialog, frame)) {
    const RECT r = GetDlgItemClientRect(dialog, frame);
    SetWindowPos(box, nullptr, 0, 0, r.right - r.left, r.bottom - r.top - shift,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RaiseAndShrink(dialog, below, shift);
}

void RaiseAndShrink(HWND dialog, std::initializer_list<int> below, int shift) {
  if (shift <= 0) return;
  for (int id : below) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) continue;
    const RECT r = GetDlgItemClientRect(dialog, id);
    MoveTo(control, r.left, r.top - shift);
  }
  // The outer window size is reduced, caption and borders included, so the client area loses
  // exactly `shift`.
  RECT window{};
  GetWindowRect(dialog, &window);
  SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - shift,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The controls of a row must have consecutive ids, `perRow` of them from the row's first.
void StackShownControlRows(HWND dialog, const int* rowFirst, int rowCount, int perRow,
                           std::initializer_list<int> below) {
  std::vector<LONG> places;
  std::vector<int> shown;
  for (int r = 0; r < rowCount; ++r) {
    HWND first = GetDlgItem(dialog, rowFirst[r]);
    if (first == nullptr) continue;
    places.push_back(GetDlgItemClientRect(dialog, rowFirst[r]).top);
    if ((GetWindowLongW(first, GWL_STYLE) & WS_VISIBLE) != 0) shown.push_back(rowFirst[r]);
  }
  if (places.empty() || shown.size() == places.size()) return;
  for (size_t i = 0; i < shown.size(); ++i) {
    // The whole row moves by its first control's distance, which keeps the offsets between its
    // controls.
    const LONG by = places[i] - GetDlgItemClientRect(dialog, shown[i]).top;
    if (by == 0) continue;
    for (int id = shown[i]; id < shown[i] + perRow; ++id) {
      HWND control = GetDlgItem(dialog, id);
      if (control == nullptr) continue;
      const RECT r = GetDlgItemClientRect(dialog, id);
      MoveTo(control, r.left, r.top + by);
    }
  }
  const LONG pitch = places.size() > 1 ? places[1] - places[0] : 0;
  const LONG end = places.back() + pitch;
  // With places 10, 30 and 50 and the last row hidden, `end` is 70 and `usedEnd` 50, a gain of 20.
  const LONG usedEnd = shown.empty() ? places.front() : places[shown.size() - 1] + pitch;
  RaiseAndShrink(dialog, below, static_cast<int>(end - usedEnd));
}
