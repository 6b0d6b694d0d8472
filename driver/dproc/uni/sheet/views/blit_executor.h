// Carries the geometry's drawing steps out with GDI.
#pragma once

#include <windows.h>

#include <functional>

#include "dproc/uni/sheet/views/view_blit.h"

// Draws every step into `dc` from the image library's bitmaps; the watermark
// marker calls `watermark` with its rectangle.
void ExecuteBlits(HDC dc, HMODULE imageModule, const BlitList& blits, const std::function<void(const RECT&)>& watermark);

// The sunken frame of every preview.
void DrawViewFrame(HDC dc, const RECT& r);
