// The frame drawn around a watermark stamp, stroked along the points the
// watermark geometry gives.
#pragma once

#include <windows.h>

#include <vector>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "common/stamps/angle_table.h"
#include "cps/umode/job/render_job.h"

// A stroked polyline of pen width `pen` through `points` (device units);
// nothing for no points.
void WriteFramePolyline(const render::RenderJob& job, IPrintOemDriverPS* driver, int pen,
                        const std::vector<IntPoint>& points);
