// Chroma of the colour-adjust preview: the saturation of every colour-table
// entry of an 8-bit picture raised or lowered, through the system's
// hue/luminance/saturation conversion when the shell utility library offers
// it, else through the library's own hue/saturation/value maths.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/handles/handles.h"
#include "dproc/uni/quality/coladjust/preview/preview_dib.h"

// The system's conversions (scale 0..240), taken from the shell utility
// library by name.
struct HLSCONVERSION {
  void(WINAPI* rgbToHls)(COLORREF rgb, WORD* hue, WORD* luminance, WORD* saturation) = nullptr;
  COLORREF(WINAPI* hlsToRgb)(WORD hue, WORD luminance, WORD saturation) = nullptr;
};

// The saturation 0..240 for a chroma strength -100..100: scaled toward 0 below
// 0, toward 240 above; never below 1.
int HlsSaturation(int saturation, int chroma);

// Hue in degrees [0, 360], saturation and value 0..255, in doubles.
void RgbToHsvTable(const RGBQUAD* colours, size_t count, double* hue, double* saturation, double* value);
void HsvToRgbTable(const double* hue, const double* saturation, const double* value, size_t count, RGBQUAD* colours);
// The saturation 0..255 for a chroma strength -100..100.
double HsvSaturation(double saturation, int chroma);

// Changes the chroma of an 8-bit picture's colour table; other depths, a
// chroma of 0 and the greys of the table (no saturation, so no hue: raising
// their saturation would tint them with an arbitrary hue) stay as they are. With `hls` null, or without both of its
// conversions, the own maths does it.
void AdjustChroma(PreviewDib& dib, int chroma, const HLSCONVERSION* hls);

// The shell utility library's conversions while it stays loaded; the
// library is taken from the system folder only.
class ShellHlsConversion {
 public:
  ShellHlsConversion();
  ShellHlsConversion(const ShellHlsConversion&) = delete;
  ShellHlsConversion& operator=(const ShellHlsConversion&) = delete;
  // Null when the library or one of its conversions is missing.
  const HLSCONVERSION* get() const { return conversion_.rgbToHls && conversion_.hlsToRgb ? &conversion_ : nullptr; }

 private:
  ModuleHandle module_;
  HLSCONVERSION conversion_;
};
