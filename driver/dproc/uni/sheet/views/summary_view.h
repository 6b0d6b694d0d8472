// The Summary panel (control 1123) of the document pages.
#pragma once

#include <windows.h>

#include <functional>

#include "dproc/uni/sheet/views/summary_cells.h"

// Draws the grid for the current record of the window's page context and
// gives each drawn cell's rectangle and codes to the Summary tooltip window.
void DrawSummaryView(HDC dc, const RECT* item, HWND window, HWND tooltip);

// Scales an icon pair into a cell when it does not fit at its natural size;
// `cell` becomes the rectangle drawn.
void DrawFittedIconPair(HDC dc, RECT* cell, HBITMAP image, HBITMAP mask);
// The rectangle an icon of size `icon` takes in `cell`: its natural size at
// the top-left corner when it fits, else scaled by the smaller ratio and centred.
RECT FitIconInCell(const RECT& cell, SIZE icon);
// The cell rectangle of (row, column) in the grid of an item rectangle.
RECT SummaryCellRect(const RECT& item, int row, int column);

using SummaryTipFn = std::function<void(const RECT& drawn, const std::vector<int>& codes)>;
// Given the finished picture (its memory context, width and height) before
// the context is freed.
using SummaryKeepFn = std::function<void(HDC drawn, int width, int height)>;
// Draws the planned cells and gives each drawn cell to `tip`.
void DrawSummaryRecord(HDC dc, const RECT& item, const std::vector<SUMMARYCELL>& cells, HMODULE imageModule,
                       const SummaryTipFn& tip, const SummaryKeepFn& keep);
// The same for the cells planned from a record.
void DrawSummaryRecord(HDC dc, const RECT& item, const VIEWFACTS& facts, const OEMDEV& oem, const DEVOPTION* devOption,
                       const DEVOPTITEM* devOptionList, HMODULE imageModule, const SummaryTipFn& tip);
