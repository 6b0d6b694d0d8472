// The slider rows of the colour-adjust view's pages: a slider, its range
// labels, an edit with spin buttons, all over the steps -9..+9.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int kColAdjMin = -9;
inline constexpr int kColAdjMax = 9;

struct SLIDERROW {
  int slider, minLabel, maxLabel, edit, spin;
};

// The row's range, labels ("-9", "+9"), edit limit and spin acceleration.
void SetUpSliderRow(PAGEENV& env, const SLIDERROW& row);
// The edit, spin and slider show `value`.
void ShowSliderValue(PAGEENV& env, const SLIDERROW& row, int value);
// The slider moved: the edit takes its position (the caller then reads the edit).
void FollowSlider(PAGEENV& env, const SLIDERROW& row);
// The slider follows a value read from the edit.
void MoveSlider(PAGEENV& env, const SLIDERROW& row, int value);
// The edit's number when it reads as one from -9 to 9 (cut at the first
// character that is neither a digit nor a minus sign).
bool ReadSliderEdit(const DlgView& view, int edit, int* value);
// The same as it is typed: the edit's text is cut first and shows what is
// read ("1a" shows and reads 1).
bool ReadTypedSliderEdit(DlgView& view, int edit, int* value);
