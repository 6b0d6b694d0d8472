#include "common/stamps/watermark_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool Framed(int frame) { return frame == kWatermarkEllipse || frame == kWatermarkRectangle; }

// What the fitted stamp may take of the area: text measured again at the
// smaller size may round a unit or two wider than its scaled width.
constexpr double kFitShare = 0.98;

int32_t Clamp(int32_t centre, int32_t half, int32_t extent) {
  if (2 * half >= extent) return extent / 2;
  return std::clamp(centre, half, extent - half);
}

}  // namespace

WatermarkShape ShapeWatermark(const WMKINFO& w, WatermarkText text) {
  WatermarkShape s{};
  s.angle = NormalizeAngle(w.nAngle);
  s.frame = Framed(w.wFrame) ? w.wFrame : 0;
  s.text = text;
  // The frame leaves a quarter of the text's size around it: an ellipse
  // through those half sizes still holds the text's corners.
  s.ry = text.height * 3 / 4;
  s.rx = std::max(text.width * 3 / 4, s.ry);
  s.pen = std::max<int32_t>(1, text.height / 16);
  const double c = std::abs(CosFactor(s.angle) / 10000.0);
  const double n = std::abs(SinFactor(s.angle) / 10000.0);
  double hx, hy;
  if (s.frame == kWatermarkEllipse) {
    hx = std::hypot(s.rx * c, s.ry * n) + s.pen / 2.0;
    hy = std::hypot(s.rx * n, s.ry * c) + s.pen / 2.0;
  } else if (s.frame == kWatermarkRectangle) {
    hx = s.rx * c + s.ry * n + s.pen / 2.0;
    hy = s.rx * n + s.ry * c + s.pen / 2.0;
  } else {
    hx = text.width / 2.0 * c + text.height / 2.0 * n;
    hy = text.width / 2.0 * n + text.height / 2.0 * c;
  }
  s.halfWidth = static_cast<int32_t>(std::ceil(hx));
  s.halfHeight = static_cast<int32_t>(std::ceil(hy));
  return s;
}

int32_t FittedFontHeight(const WatermarkShape& s, const WatermarkArea& area, int32_t fullHeight) {
  if (s.halfWidth <= 0 || s.halfHeight <= 0 || area.width <= 0 || area.height <= 0) return fullHeight;
  const double scale = std::min(area.width / (2.0 * s.halfWidth), area.height / (2.0 * s.halfHeight));
  if (scale >= 1.0) return fullHeight;
  return std::max<int32_t>(1, static_cast<int32_t>(fullHeight * scale * kFitShare));
}

std::vector<IntPoint> WatermarkCentres(const WMKINFO& w, const WatermarkShape& s, const WatermarkArea& area) {
  std::vector<IntPoint> centres;
  const int32_t W = area.width, H = area.height;
  if (W <= 0 || H <= 0) return centres;
  const int32_t px = std::clamp<int32_t>(w.ptWmkPos.x, -100, 100);
  const int32_t py = std::clamp<int32_t>(w.ptWmkPos.y, -100, 100);
  if (w.bMultiStamp == 0) {
    const int32_t x = W / 2 + px * (W / 2) / 100;
    const int32_t y = H / 2 - (H / 2) * py / 100;
    centres.push_back({Clamp(x, s.halfWidth, W), Clamp(y, s.halfHeight, H)});
    return centres;
  }
  const int32_t gap = std::max<int32_t>(1, area.unitsPerInch / 3);
  const int32_t tw = 2 * s.halfWidth + gap;
  const int32_t th = 2 * s.halfHeight + gap;
  // The grid passes through the position; its first row and column lie at
  // or above and left of the area's edge (remainders keep the dividend's sign).
  int32_t r0 = (H / 2 + th - py * th / 100) % th;
  if (r0 > 0) r0 -= th;
  int32_t c0 = (tw + px * tw / 100 + W / 2) % tw;
  if (c0 > 0) c0 -= tw;
  for (int32_t y = r0; y - th / 2 < H; y += th)
    for (int32_t x = c0; x - tw / 2 < W; x += tw) centres.push_back({x, y});
  return centres;
}

std::vector<IntPoint> WatermarkFramePoints(const WatermarkShape& s, IntPoint centre) {
  std::vector<IntPoint> points;
  auto add = [&](int32_t u, int32_t v) { points.push_back(RotateAbout({centre.x + u, centre.y + v}, centre, s.angle)); };
  if (s.frame == kWatermarkEllipse) {
    for (int i = 0; i <= 360; ++i) add(s.rx * CosFactor(i) / 10000, s.ry * SinFactor(i) / 10000);
  } else if (s.frame == kWatermarkRectangle) {
    for (auto [u, v] : {std::pair{-s.rx, s.ry}, {s.rx, s.ry}, {s.rx, -s.ry}, {-s.rx, -s.ry}, {-s.rx, s.ry}}) add(u, v);
  }
  return points;
}

IntPoint WatermarkTextPoint(const WatermarkShape& s, IntPoint centre, int32_t across, int32_t down) {
  return RotateAbout({centre.x - s.text.width / 2 + across, centre.y - s.text.height / 2 + down}, centre, s.angle);
}
