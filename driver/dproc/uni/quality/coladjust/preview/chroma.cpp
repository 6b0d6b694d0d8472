/*
 * Raises or lowers the saturation of a colour table in place, leaving the pixel indices alone.
 * AdjustChroma picks one of two routes: entry by entry through the bound system conversions, or
 * over the whole table at once through hue, saturation and value arrays. Both skip greys and let a
 * strength move saturation a percentage of the way to its limit, but they work on different
 * scales, 0..240 and 0..255, so their saturation functions must not be swapped.
 */
#include "dproc/uni/quality/coladjust/preview/chroma.h"

#include <algorithm>
#include <vector>

#include "common/loader/bind_export.h"

namespace {

// The fraction is cut off before the clamp, so 177.9 becomes 177.
BYTE ToByte(double channel) { return static_cast<BYTE>(std::clamp(static_cast<int>(channel), 0, 255)); }

void AdjustByHls(RGBQUAD* colours, size_t count, int chroma, const HLSCONVERSION& hls) {
  for (size_t i = 0; i < count; ++i) {
    RGBQUAD& c = colours[i];
    WORD hue = 0, luminance = 0, saturation = 0;
    hls.rgbToHls(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue), &hue, &luminance, &saturation);
    if (saturation == 0) continue;  // a grey has no hue to saturate
    const COLORREF out = hls.hlsToRgb(hue, luminance, static_cast<WORD>(HlsSaturation(saturation, chroma)));
    c.rgbRed = GetRValue(out);
    c.rgbGreen = GetGValue(out);
    c.rgbBlue = GetBValue(out);
  }
}

void AdjustByHsv(RGBQUAD* colours, size_t count, int chroma) {
  std::vector<double> hue(count), saturation(count), value(count);
  RgbToHsvTable(colours, count, hue.data(), saturation.data(), value.data());
  // A grey has no hue to saturate: it stays grey.
  for (double& s : saturation) s = s == 0 ? 0 : HsvSaturation(s, chroma);
  HsvToRgbTable(hue.data(), saturation.data(), value.data(), count, colours);
}

}  // namespace

int HlsSaturation(int saturation, int chroma) {
  // A saturation of 120 becomes 60 at chroma -50 and 120 + 60 = 180 at chroma 50. At -100 the
  // product is 0, which the clamp lifts to 1.
  const int adjusted =
      chroma < 0 ? MulDiv(saturation, chroma + 100, 100) : saturation + MulDiv(240 - saturation, chroma, 100);
  return std::clamp(adjusted, 1, 240);
}

double HsvSaturation(double saturation, int chroma) {
  const double strength = chroma / 100.0;
  // A saturation of 100 becomes 100 + 155 * 0.5 = 177.5 at chroma 50, and 0 at chroma -100.
  return chroma > 0 ? saturation + (255 - saturation) * strength : saturation + saturation * strength;
}

void RgbToHsvTable(const RGBQUAD* colours, size_t count, double* hue, double* saturation, double* value) {
  for (size_t i = 0; i < count; ++i) {
    const double r = colours[i].rgbRed, g = colours[i].rgbGreen, b = colours[i].rgbBlue;
    const double max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
    double h = 0;
    if (d != 0) {
      // The largest channel picks a 120 degree span and the smallest one picks the half of it. For
      // 255, 128, 0 red is largest and blue smallest, giving 60 * 128 / 255, about 30 degrees. The
      // divisions need the d != 0 test above.
      if (g == max) {
        h = b == min ? 60 + 60 * (max - r) / d : 120 + 60 * (b - min) / d;
      } else if (b == max) {
        h = r == min ? 180 + 60 * (max - g) / d : 240 + 60 * (r - min) / d;
      } else {
        h = b == min ? 60 * (g - min) / d : 300 + 60 * (max - b) / d;
      }
    }
    hue[i] = h;
    saturation[i] = max == 0 ? 0 : 255 * d / max;
    value[i] = max;
  }
}

void HsvToRgbTable(const double* hue, const double* saturation, const double* value, size_t count,
                   RGBQUAD* colours) {
  for (size_t i = 0; i < count; ++i) {
    const double v = value[i], h = hue[i];
    // c is the smallest channel and e the distance from it to the largest. With value 200,
    // saturation 127.5 and hue 30, both are 100, and the first branch gives 200, 150, 100. With
    // saturation 0, e is 0 and every branch gives a grey.
    const double c = v - v * saturation[i] / 255, e = v - c;
    double r, g, b;
    if (h < 60) {
      r = v, g = c + e * h / 60, b = c;
    } else if (h < 120) {
      r = v - e * (h - 60) / 60, g = v, b = c;
    } else if (h < 180) {
      r = c, g = v, b = c + e * (h - 120) / 60;
    } else if (h < 240) {
      r = c, g = v - e * (h - 180) / 60, b = v;
    } else if (h < 300) {
      r = c + e * (h - 240) / 60, g = c, b = v;
    } else {
      r = v, g = c, b = v - e * (h - 300) / 60;
    }
    colours[i].rgbRed = ToByte(r);
    colours[i].rgbGreen = ToByte(g);
    colours[i].rgbBlue = ToByte(b);
  }
}

void AdjustChroma(PreviewDib& dib, int chroma, const HLSCONVERSION* hls) {
  if (chroma == 0 || dib.bitsPerPixel() != 8) return;
  chroma = std::clamp(chroma, -100, 100);
  if (hls != nullptr && hls->rgbToHls != nullptr && hls->hlsToRgb != nullptr) {
    AdjustByHls(dib.colours(), dib.colourCount(), chroma, *hls);
  } else {
    AdjustByHsv(dib.colours(), dib.colourCount(), chroma);
  }
}

// The bound pointers lead into the loaded library, so use what get() returns only while this
// object lives.
ShellHlsConversion::ShellHlsConversion() : module_(LoadLibraryExW(L"shlwapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
  conversion_.rgbToHls = BindExport<decltype(conversion_.rgbToHls)>(module_.get(), "ColorRGBToHLS");
  conversion_.hlsToRgb = BindExport<decltype(conversion_.hlsToRgb)>(module_.get(), "ColorHLSToRGB");
}
