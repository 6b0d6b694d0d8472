/*
 * Pen settings go out first, then the points in absolute coordinates, the first starting the path
 * and the later ones extending it; without points even the settings are skipped.
 */
#include "cps/umode/watermark/stamp_frames.h"

#include "cps/umode/spool/spool_text.h"

void WriteFramePolyline(const render::RenderJob& job, IPrintOemDriverPS* driver, int pen,
                        const std::vector<IntPoint>& points) {
  if (points.empty()) return;
  SpoolFormat(job, driver, "%d Lw\n", pen);
  SpoolFormat(job, driver, "%d Lc\n", 1);
  SpoolFormat(job, driver, "%d Lj\n", 1);
  for (size_t i = 0; i < points.size(); ++i)
    SpoolFormat(job, driver, i == 0 ? "%d %d M\n" : "%d %d I\n", points[i].x, points[i].y);
  SpoolText(job, driver, "K\n");
}
