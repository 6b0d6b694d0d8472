/*
 * Turns points by whole degrees with integer factors taken from one shared table. The table is
 * built on first use and stays constant afterwards; angles are normalised before each lookup, so
 * callers may pass negative or large ones.
 */
#include "common/stamps/angle_table.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kEntries = 360;

// Entry (a + 180) mod 360 holds angle a of -180..179, times 1000000,
// truncated toward zero from the double value (cos 120 degrees: -499999).
struct AngleTables {
  std::array<int32_t, kEntries> cos, sin;
  AngleTables() {
    for (int i = 0; i < kEntries; ++i) {
      const double radians = (i - 180) * std::numbers::pi / 180.0;
      cos[i] = static_cast<int32_t>(std::cos(radians) * 1000000.0);
      sin[i] = static_cast<int32_t>(std::sin(radians) * 1000000.0);
    }
  }
};

const AngleTables& Tables() {
  static const AngleTables tables;
  return tables;
}

// For -90, normalising gives 270, and (270 + 180) % 360 is entry 90.
int TableIndex(int degrees) { return (NormalizeAngle(degrees) + 180) % kEntries; }

}  // namespace

int NormalizeAngle(int degrees) {
  const int a = degrees % kEntries;
  return a < 0 ? a + kEntries : a;
}

int32_t CosFactor(int degrees) { return Tables().cos[TableIndex(degrees)] / 100; }
int32_t SinFactor(int degrees) { return Tables().sin[TableIndex(degrees)] / 100; }

IntPoint RotateAbout(IntPoint p, IntPoint centre, int degrees) {
  // 64-bit factors keep the products from overflowing 32 bits. At 90 degrees they are 0 and 10000,
  // so (10, 0) about the origin becomes (0, -10), upwards on the page.
  const int64_t kc = CosFactor(degrees);
  const int64_t ks = SinFactor(degrees);
  const int64_t dx = p.x - centre.x;
  const int64_t dy = p.y - centre.y;
  return {static_cast<int32_t>(centre.x + (kc * dx + ks * dy) / 10000),
          static_cast<int32_t>(centre.y + (kc * dy - ks * dx) / 10000)};
}
