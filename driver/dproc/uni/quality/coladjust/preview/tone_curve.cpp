/*
 * Builds a 256-entry lookup table from contrast, brightness and a median, and passes colour
 * channels through it. Callers scale the steps first, measure the median on the unchanged picture,
 * then build and apply the curve.
 */
#include "dproc/uni/quality/coladjust/preview/tone_curve.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr int kLevels = 256;

int Lightness(int r, int g, int b) { return (std::max({r, g, b}) + std::min({r, g, b})) / 2; }

}  // namespace

// Step 9 gives 100, and step 5 gives 55.6, rounded to 56.
int ScaleAdjustment(int value) { return std::clamp(MulDiv(value, 100, 9), -100, 100); }

int MedianLightness(const PreviewDib& dib) {
  std::array<int64_t, kLevels> histogram{};
  const int w = dib.width(), h = dib.height();
  for (int y = 0; y < h; ++y) {
    const BYTE* row = dib.row(y);
    for (int x = 0; x < w; ++x) {
      int level = 0;
      if (dib.bitsPerPixel() == 8) {
        const size_t index = row[x];
        if (index < dib.colourCount()) {
          const RGBQUAD& c = dib.colours()[index];
          level = Lightness(c.rgbRed, c.rgbGreen, c.rgbBlue);
        }
      } else if (dib.bitsPerPixel() == 24) {
        const BYTE* p = row + 3 * static_cast<size_t>(x);
        level = Lightness(p[2], p[1], p[0]);
      }
      ++histogram[static_cast<size_t>(level)];
    }
  }
  const int64_t half = static_cast<int64_t>(w) * h / 2;
  int64_t sum = 0;
  for (int i = 0; i <= 253; ++i) {
    sum += histogram[static_cast<size_t>(i)];
    if (sum > half) return i;
  }
  return 254;
}

TONERANGE ToneRange(int contrast, int median) {
  // With contrast -50 and median 100, inputs 0..255 land on 50..177. With contrast 50 the inputs
  // 50..177 are spread over 0..255 instead.
  if (contrast < 0) return {0, 255, MulDiv(median, -contrast, 100), 255 - MulDiv(255 - median, -contrast, 100)};
  return {MulDiv(median, contrast, 100), 255 - MulDiv(255 - median, contrast, 100), 0, 255};
}

ToneCurve BuildToneCurve(int contrast, int brightness, int median) {
  contrast = std::clamp(contrast, -100, 100);
  brightness = std::clamp(brightness, -100, 100);
  ToneCurve curve{};
  const TONERANGE r = ToneRange(contrast, median);
  for (int i = 0; i < kLevels; ++i) {
    int level = i;
    if (contrast != 0) {
      // At contrast 100 both ends meet at the median, which would make the divisor 0; the curve
      // becomes a step from black to white there.
      if (r.inHigh == r.inLow) {
        level = i < r.inLow ? 0 : 255;
      } else {
        level = r.outLow + MulDiv(r.outHigh - r.outLow, i - r.inLow, r.inHigh - r.inLow);
      }
      // Clamped before brightness is added, so a level stretched to -40 and brightened by 30 ends
      // at 30, not at 0.
      level = std::clamp(level, 0, 255);
    }
    curve[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(level + brightness, 0, 255));
  }
  return curve;
}

void ApplyToneCurve(PreviewDib& dib, const ToneCurve& curve) {
  if (dib.bitsPerPixel() == 8) {
    RGBQUAD* c = dib.colours();
    for (size_t i = 0; i < dib.colourCount(); ++i) {
      c[i].rgbRed = curve[c[i].rgbRed];
      c[i].rgbGreen = curve[c[i].rgbGreen];
      c[i].rgbBlue = curve[c[i].rgbBlue];
    }
    return;
  }
  if (dib.bitsPerPixel() != 24) return;
  for (int y = 0; y < dib.height(); ++y) {
    BYTE* p = dib.row(y);
    // Counts bytes of real pixels only, so the padding at the end of a row is not changed.
    for (size_t i = 0; i < 3 * static_cast<size_t>(dib.width()); ++i) p[i] = curve[p[i]];
  }
}
