/*
 * Turns the outline bytes GDI returns for a glyph into path text for the spool. WriteGlyphOutline
 * fetches the buffer and hands it to WriteGlyphPath, which walks the contours and the curve
 * records inside them, sending splines to WriteSpline and other records to WriteLines. These
 * helpers share a current point and move it on as they write, because after a contour's absolute
 * start its coordinates go out as offsets from that point.
 */
#include "cps/umode/watermark/glyph_path.h"

#include <cstring>
#include <vector>

#include "cps/umode/spool/spool_text.h"

namespace {

struct Point {
  int x, y;
};

// The integer part of a 16.16 value, turned into the page's coordinates.
Point ToPage(const POINTFX& p, int x, int y) { return {x + p.x.value, y - p.y.value}; }

// The records lie in a plain byte buffer, so copying avoids a read through a pointer that may be
// misaligned for T.
template <class T>
T ReadAt(const BYTE* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void WriteLines(const render::RenderJob& job, IPrintOemDriverPS* driver, const std::vector<Point>& points,
                Point* current) {
  for (const Point& q : points) {
    SpoolFormat(job, driver, "%d %d -\n", q.x - current->x, q.y - current->y);
    *current = q;
  }
}

// One cubic segment from the current point, written relative to it.
void WriteCurve(const render::RenderJob& job, IPrintOemDriverPS* driver, Point c1, Point c2, Point end,
                Point* current) {
  const Point p = *current;
  // rcurveto takes all three points relative to the point before the curve, not to one another, so
  // current moves only after this line.
  SpoolFormat(job, driver, "%d %d %d %d %d %d -rc\n", c1.x - p.x, c1.y - p.y, c2.x - p.x, c2.y - p.y, end.x - p.x,
              end.y - p.y);
  *current = end;
}

// Quadratic B-spline points Q1..Qn as n - 1 cubic segments: between two
// control points the curve passes through their midpoint.
void WriteSpline(const render::RenderJob& job, IPrintOemDriverPS* driver, const std::vector<Point>& q, Point* current) {
  const size_t n = q.size();
  // A lone point has no end to curve to, and n - 2 below would wrap around.
  if (n < 2) {
    WriteLines(job, driver, q, current);
    return;
  }
  for (size_t i = 0; i + 2 < n; ++i) {
    const Point p = *current;
    const Point a = q[i];
    const Point b = q[i + 1];
    // The cubic controls lie two thirds of the way from either end of the segment to the quadratic
    // control a: with p (0,0), a (30,60) and b (60,0) they are (20,40) and (35,50), and the
    // segment ends at the midpoint (45,30).
    WriteCurve(job, driver, {2 * a.x / 3 + p.x / 3, 2 * a.y / 3 + p.y / 3},
               {(a.x + b.x) / 6 + 2 * a.x / 3, (a.y + b.y) / 6 + 2 * a.y / 3}, {(a.x + b.x) / 2, (a.y + b.y) / 2},
               current);
  }
  const Point p = *current;
  const Point a = q[n - 2];
  const Point b = q[n - 1];
  WriteCurve(job, driver, {2 * a.x / 3 + p.x / 3, 2 * a.y / 3 + p.y / 3},
             {2 * a.x / 3 + b.x / 3, 2 * a.y / 3 + b.y / 3}, b, current);
}

}  // namespace

void WriteGlyphPath(const render::RenderJob& job, IPrintOemDriverPS* driver, const BYTE* outline, size_t size, int x,
                    int y) {
  SpoolText(job, driver, "N /-rc/rcurveto ld\n");
  size_t at = 0;
  bool any = false;
  std::vector<Point> points;
  while (at + sizeof(TTPOLYGONHEADER) <= size) {
    const auto header = ReadAt<TTPOLYGONHEADER>(outline + at);
    // A size of zero would keep the walk on this header forever, and one beyond the buffer would
    // make it read past the end.
    if (header.cb < sizeof(TTPOLYGONHEADER) || header.cb > size - at) break;
    const size_t end = at + header.cb;
    Point current = ToPage(header.pfxStart, x, y);
    SpoolFormat(job, driver, "%d %d M\n", current.x, current.y);
    any = true;
    size_t record = at + sizeof(TTPOLYGONHEADER);
    constexpr size_t kCurveHead = offsetof(TTPOLYCURVE, apfx);
    while (record + kCurveHead <= end) {
      const auto type = ReadAt<WORD>(outline + record);
      const auto count = ReadAt<WORD>(outline + record + sizeof(WORD));
      const size_t bytes = kCurveHead + size_t{count} * sizeof(POINTFX);
      if (bytes > end - record) break;
      points.clear();
      for (WORD i = 0; i < count; ++i)
        points.push_back(ToPage(ReadAt<POINTFX>(outline + record + kCurveHead + i * sizeof(POINTFX)), x, y));
      if (type == TT_PRIM_QSPLINE)
        WriteSpline(job, driver, points, &current);
      else
        WriteLines(job, driver, points, &current);
      record += bytes;
    }
    SpoolText(job, driver, "C\n");
    at = end;
  }
  if (any) SpoolText(job, driver, "L\n");
}

void WriteGlyphOutline(const render::RenderJob& job, IPrintOemDriverPS* driver, HDC hdc, WCHAR c, int x, int y) {
  static const MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics;
  const DWORD size = GetGlyphOutlineW(hdc, c, GGO_NATIVE, &metrics, 0, nullptr, &kIdentity);
  // GDI_ERROR is the largest DWORD, so it must be caught before it becomes a buffer size.
  if (size == 0 || size == GDI_ERROR) return;
  std::vector<BYTE> outline(size);
  if (GetGlyphOutlineW(hdc, c, GGO_NATIVE, &metrics, size, outline.data(), &kIdentity) == GDI_ERROR) return;
  WriteGlyphPath(job, driver, outline.data(), outline.size(), x, y);
}
