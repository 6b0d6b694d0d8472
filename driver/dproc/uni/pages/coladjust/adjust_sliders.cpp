/*
 * Keeps the edit field, spin control and slider of an adjustment row on one value between
 * kColAdjMin and kColAdjMax. The row is set up once, and then a new value goes to all three
 * controls, a slider movement goes to the other two, and a typed number is read, checked and
 * passed to the slider. No value is stored here; the controls hold it.
 */
#include "dproc/uni/pages/coladjust/adjust_sliders.h"

#include <commctrl.h>

#include <string>

#include "common/ownerdraw/owner_draw.h"
#include "dproc/uni/pages/quality/color_adjust_dialog.h"
#include "dproc/uni/sheet/fields/typed_number.h"

void SetUpSliderRow(PAGEENV& env, const SLIDERROW& row) {
  DlgView& v = env.view;
  v.LimitText(row.edit, GetMaxDigitCount(kColAdjMin, kColAdjMax));
  env.services.SetSpinRange(row.spin, kColAdjMin, kColAdjMax);
  v.SetText(row.minLabel, std::to_wstring(kColAdjMin));
  v.SetText(row.maxLabel, L"+" + std::to_wstring(kColAdjMax));
  HWND page = v.Window();
  if (page == nullptr) return;
  HWND slider = GetDlgItem(page, row.slider);
  // Redrawing waits for the maximum, so the slider is not drawn with half a range.
  SendMessageW(slider, TBM_SETRANGEMIN, FALSE, kColAdjMin);
  SendMessageW(slider, TBM_SETRANGEMAX, TRUE, kColAdjMax);
  SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
  SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
  SendMessageW(slider, TBM_SETPAGESIZE, 0, 1);
  // A single entry of one step from the start keeps a held arrow from speeding up.
  UDACCEL accel = {0, 1};
  SendDlgItemMessageW(page, row.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void ShowSliderValue(PAGEENV& env, const SLIDERROW& row, int value) {
  env.view.SetText(row.edit, std::to_wstring(value));
  if (HWND page = env.view.Window()) {
    SendDlgItemMessageW(page, row.spin, UDM_SETPOS32, 0, value);
    SendDlgItemMessageW(page, row.slider, TBM_SETPOS, TRUE, value);
  }
}

void FollowSlider(PAGEENV& env, const SLIDERROW& row) {
  HWND page = env.view.Window();
  if (page == nullptr) return;
  const int position = static_cast<int>(SendDlgItemMessageW(page, row.slider, TBM_GETPOS, 0, 0));
  SendDlgItemMessageW(page, row.spin, UDM_SETPOS32, 0, position);
  env.view.SetText(row.edit, std::to_wstring(position));
}

void MoveSlider(PAGEENV& env, const SLIDERROW& row, int value) {
  if (HWND page = env.view.Window()) SendDlgItemMessageW(page, row.slider, TBM_SETPOS, TRUE, value);
}

// On false, `value` may already hold an out-of-range number and must be ignored.
bool ReadSliderEdit(const DlgView& view, int edit, int* value) {
  return ReadAdjustText(view.GetText(edit), value) && *value >= kColAdjMin && *value <= kColAdjMax;
}

bool ReadTypedSliderEdit(DlgView& view, int edit, int* value) {
  CutTypedNumber(view, edit, true);
  return ReadSliderEdit(view, edit, value);
}
