// The frames drawn around a watermark stamp: an ellipse or a rectangle,
// stroked, turned with the text about the stamp centre.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "common/stamps/angle_table.h"
#include "cps/umode/job/render_job.h"

inline constexpr int kEllipseFrame = 2;
inline constexpr int kRectangleFrame = 3;

// The text's width and height the frame surrounds, and the pen width.
struct FrameSize {
  int text_width, text_height, pen;
};

void WriteEllipseFrame(const render::RenderJob& job, IPrintOemDriverPS* driver, const FrameSize& size, IntPoint centre,
                       int angle);
void WriteRectangleFrame(const render::RenderJob& job, IPrintOemDriverPS* driver, const FrameSize& size,
                         IntPoint centre, int angle);
