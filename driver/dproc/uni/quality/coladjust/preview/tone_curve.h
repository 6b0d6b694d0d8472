// Brightness and contrast of the colour-adjust preview: a tone curve built
// around the picture's median lightness, applied to its colour table (8 bits
// per pixel) or its pixels (24 bits per pixel).
#pragma once

#include <array>
#include <cstdint>

#include "dproc/uni/quality/coladjust/preview/preview_dib.h"

// The adjustment steps -9..+9 as a strength -100..100 (MulDiv(v, 100, 9),
// clamped).
int ScaleAdjustment(int value);

// The median of the picture's lightness (max + min) / 2: the first level 0-253
// whose running count exceeds half the pixels, else 254. 8-bit pictures are
// read through their colour table (an index past the table counts as black),
// 24-bit pictures from their pixels; other depths count every pixel as 0.
int MedianLightness(const PreviewDib& dib);

// The input levels that are stretched onto the output levels.
struct TONERANGE {
  int inLow, inHigh, outLow, outHigh;
};
// Contrast below 0 flattens the whole input range onto a range narrowed
// around the median; above 0 it stretches a range narrowed around the median
// onto all levels.
TONERANGE ToneRange(int contrast, int median);

using ToneCurve = std::array<uint8_t, 256>;
// The curve for a contrast and brightness strength (-100..100, clamped) and a
// median; brightness shifts every level by up to 100.
ToneCurve BuildToneCurve(int contrast, int brightness, int median);

// The curve applied to the picture: the colour table of an 8-bit picture, every
// pixel of a 24-bit one; other depths stay as they are.
void ApplyToneCurve(PreviewDib& dib, const ToneCurve& curve);
