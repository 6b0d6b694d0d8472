// Whether a watermark's text can be printed at its size at every resolution
// of the model: for each resolution the largest size, not above the
// watermark's, at which the text can still be measured. One routine serves
// the Watermarks/Forms page, the watermark dialog and the Quality page.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev_records.h"
#include "common/session/ui_session.h"

// Whether the text measures at `size` points on a device of `ydpi` dots per
// inch (the font turned by the watermark's angle, bold or not as its style).
using MeasureAt = std::function<bool(int size, int ydpi)>;

inline constexpr size_t kFitResolutions = kResolutionFitRows;

struct RESOLUTIONFIT {
  std::wstring name;  // the resolution's display text
  int ydpi;
  int size;  // the largest size that measures; never below 1
};

// The first 32 resolution rows of the model, each with its fitting size.
std::vector<RESOLUTIONFIT> FitWatermarkSizes(const RESOLUTIONROW* rows, int wantedSize, const MeasureAt& measure);

// The weight a bold watermark is measured with: 700 when the face's font
// made at that weight has a font box other than the font as found (a bold
// design of its own), else 400 (GDI would only thicken the regular design).
// A box that could not be read is null.
int BoldFitWeight(const RECT* asFound, const RECT* atBold);

// Measures with the screen's GDI fonts of the watermark's face; empty
// (nothing measured) when there is no screen context or no such face.
std::vector<RESOLUTIONFIT> FitWatermarkSizesOnScreen(const RESOLUTIONROW* rows, const WMKINFO& watermark);

// The warning's text: the first line, then one line per resolution whose
// size is below the wanted one, at most 289 characters; empty when every
// resolution takes the size.
std::wstring FitWarningText(const std::vector<RESOLUTIONFIT>& fits, int wantedSize, const WCHAR* firstLine,
                            const WCHAR* rowFormat);

// True when the resolution `currentYdpi` is one that cannot take the size.
bool CurrentResolutionLimited(const std::vector<RESOLUTIONFIT>& fits, int wantedSize, int currentYdpi);
