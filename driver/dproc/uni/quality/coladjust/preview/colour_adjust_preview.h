// The small pictures of the colour-adjust view's Brightness/Contrast/Chroma
// page: a picture of the image library with the adjustment applied to a
// private copy, drawn masked and centred into an owner-drawn button.
#pragma once

#include <windows.h>

#include "dproc/uni/quality/coladjust/preview/chroma.h"
#include "dproc/uni/quality/coladjust/preview/preview_dib.h"

// The picture and mask of each preview button.
struct PREVIEWPICTURE {
  int picture;
  int mask;
};
inline constexpr PREVIEWPICTURE kBrightnessPreview = {485, 486};
inline constexpr PREVIEWPICTURE kContrastPreview = {489, 490};
inline constexpr PREVIEWPICTURE kChromaPreview = {487, 488};

// The adjustments (steps -9..+9) applied to the copy: brightness and
// contrast through the tone curve, then chroma (8-bit pictures only).
void AdjustPreviewDib(PreviewDib& dib, int brightness, int contrast, int chroma, const HLSCONVERSION* hls);

// Draws the adjusted picture of `images` into the item's rectangle; draws
// nothing when the picture or its mask is missing or damaged. The DC is left
// as it was found.
void DrawColorAdjustPreview(const DRAWITEMSTRUCT& item, HMODULE images, PREVIEWPICTURE picture, int brightness,
                            int contrast, int chroma);
