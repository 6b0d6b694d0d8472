// A glyph's outline, as GDI gives it in its native form, written as path
// operators: quadratic splines become cubic curves.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// Writes the contours of `outline` (`size` bytes of TTPOLYGONHEADER records)
// with the glyph's origin at (`x`, `y`), y growing downwards; a record that
// runs past its contour or the buffer ends the outline there.
void WriteGlyphPath(const render::RenderJob& job, IPrintOemDriverPS* driver, const BYTE* outline, size_t size, int x,
                    int y);

// The outline of character `c` of the font selected into `hdc`, written at
// (`x`, `y`); nothing for a glyph without outline or when GDI fails.
void WriteGlyphOutline(const render::RenderJob& job, IPrintOemDriverPS* driver, HDC hdc, WCHAR c, int x, int y);
