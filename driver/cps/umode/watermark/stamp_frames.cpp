#include "cps/umode/watermark/stamp_frames.h"

#include <algorithm>
#include <vector>

#include "cps/umode/spool/spool_text.h"

namespace {

// A stroked polyline through `points`, offsets from the centre, turned.
void WritePolyline(const render::RenderJob& job, IPrintOemDriverPS* driver, int pen,
                   const std::vector<IntPoint>& points, IntPoint centre, int angle) {
  SpoolFormat(job, driver, "%d Lw\n", pen);
  SpoolFormat(job, driver, "%d Lc\n", 1);
  SpoolFormat(job, driver, "%d Lj\n", 1);
  for (size_t i = 0; i < points.size(); ++i) {
    const IntPoint p = RotateAbout({centre.x + points[i].x, centre.y + points[i].y}, centre, angle);
    SpoolFormat(job, driver, i == 0 ? "%d %d M\n" : "%d %d I\n", p.x, p.y);
  }
  SpoolText(job, driver, "K\n");
}

}  // namespace

void WriteEllipseFrame(const render::RenderJob& job, IPrintOemDriverPS* driver, const FrameSize& size, IntPoint centre,
                       int angle) {
  const int ry = static_cast<int>(size.text_height * 0.75);
  const int rx = std::max(static_cast<int>(size.text_width * 0.75), ry);
  std::vector<IntPoint> points;
  for (int i = 0; i <= 360; ++i) points.push_back({rx * CosFactor(i) / 10000, ry * SinFactor(i) / 10000});
  WritePolyline(job, driver, size.pen, points, centre, angle);
}

void WriteRectangleFrame(const render::RenderJob& job, IPrintOemDriverPS* driver, const FrameSize& size,
                         IntPoint centre, int angle) {
  const int d = static_cast<int>(size.text_height * 0.75);
  const int w = std::max(static_cast<int>(size.text_width * 0.75), d);
  WritePolyline(job, driver, size.pen, {{-w, d}, {w, d}, {w, -d}, {-w, -d}, {-w, d}}, centre, angle);
}
