// Masked bitmap pairs of the image library ZEPLOR_R: the mask drawn with
// SRCAND, then the image at the same place with SRCINVERT.
#pragma once

#include <windows.h>

// Draws the pair over `area` of `dc`; nothing when a bitmap is missing.
void DrawMaskedBitmap(HDC dc, const RECT& area, int imageId, int maskId);
// The part of the pair that starts at `source` and is as large as `area`
// (a frame of a strip), over `area`.
void DrawMaskedBitmapPart(HDC dc, const RECT& area, int imageId, int maskId, POINT source);
// The size of a bitmap of the image library; 0 by 0 when missing.
SIZE ImageBitmapSize(int bitmapId);
// `r` made at least `width` by `height`, keeping its centre.
RECT GrowRectAroundCentre(RECT r, int width, int height);
