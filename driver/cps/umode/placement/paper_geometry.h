// The output paper's size and margins as page placement needs them, from the
// paper row that describes the output and the device's default margins.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "cps/umode/queries/paper_row.h"
#include "common/render_pdev/render_pdev.h"
#include "common/settings/paper_geometry.h"

struct PointMargins {
  int left, top, right, bottom;
};

struct OutputPaper {
  int id;
  PAPERINFO info;
};

// The paper row of the output; false when the device data has none.
bool GetOutputPaper(const DEVDESC& desc, const OEMDEV& oem, OutputPaper* paper);
// The device's default margins in points.
PointMargins DeviceDefaultMargins(const DEVDESC& desc);
// The row's margins in points: its imageable area, else its margins in
// 0.1 mm, else the device's default margins.
PointMargins PaperMarginsPoints(const DEVDESC& desc, const PAPERINFO& info);
// The custom paper's width and length (0.1 mm) held to the device's custom
// ranges; a range the data leaves open holds nothing.
void HoldToCustomRange(const DEVDESC& desc, int* width, int* length);
// Paper width and length in points (the custom paper held to the device's
// custom ranges).
void PaperSizePoints(const DEVDESC& desc, const OutputPaper& paper, int* width, int* length);
// The orientation the binding functions work in: the sheet's kept by the
// record with N-up, else the settings'.
int PlacementOrientation(const OEMDEV& oem, const RENDER_PDEV& pdev);
