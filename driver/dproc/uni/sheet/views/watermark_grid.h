// The watermark of the paper view: a grid of "********" in each sheet of the
// N-up frame, turned by the watermark's angle.
#pragma once

#include <windows.h>

#include <vector>

#include "dproc/uni/sheet/views/paper_view_plan.h"

struct WMKGRID {
  std::vector<RECT> cells;  // every cell of every sheet
  int points;               // font size
  int escapement;           // tenths of a degree, 0..3599
  COLORREF colour;
};

WMKGRID PlanWatermarkGrid(const OEMDEV& oem, const RECT& k, int landscape);

// Angle in degrees to an index of the sine table, whatever the angle.
int WatermarkEscapement(int angleDegrees);
// 1000 x sin and cos of (e/10 + 0.5) degrees, truncated, for e 0..3600.
int WmkSin(int e);
int WmkCos(int e);

// Where the text of extent (width, height) starts in a cell so that it turns
// about the cell's centre, with the watermark's position nudge.
POINT WatermarkTextOrigin(const RECT& cell, SIZE text, int escapement, OEMPOINT32 position);
