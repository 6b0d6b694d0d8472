/*
 * Plans where the watermark text goes in the paper view and how it looks. PlanWatermarkGrid splits
 * the frame into one or two sheets, cuts each into N-up cells and derives font size, angle and
 * colour. WatermarkTextOrigin then places a text in one cell, with integer sines from a table
 * built on first use.
 */
#include "dproc/uni/sheet/views/watermark_grid.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

struct TRIG {
  std::array<int16_t, 3601> sine;
  std::array<int16_t, 3601> cosine;
};

const TRIG& Trig() {
  static const TRIG table = [] {
    TRIG t{};
    for (int e = 0; e <= 3600; ++e) {
      // Index 0 stands for 0.5 degrees, so sine[0] is 8 (from 8.73) and cosine[0] is 999.
      double radians = (e / 10.0 + 0.5) * std::numbers::pi / 180.0;
      t.sine[e] = static_cast<int16_t>(std::trunc(1000.0 * std::sin(radians)));
      t.cosine[e] = static_cast<int16_t>(std::trunc(1000.0 * std::cos(radians)));
    }
    return t;
  }();
  return table;
}

int Clamp3600(int e) { return e < 0 ? 0 : e > 3600 ? 3600 : e; }

}  // namespace

int WmkSin(int e) { return Trig().sine[Clamp3600(e)]; }
int WmkCos(int e) { return Trig().cosine[Clamp3600(e)]; }

// A C++ remainder keeps its sign, hence the added 3600: -45 gives -450, then 3150.
int WatermarkEscapement(int angleDegrees) { return ((angleDegrees * 10) % 3600 + 3600) % 3600; }

WMKGRID PlanWatermarkGrid(const OEMDEV& oem, const RECT& k, int landscape) {
  WMKGRID grid{};
  int L = landscape;
  std::vector<RECT> sheets;
  int W = k.right - k.left, H = k.bottom - k.top;
  RECT left{k.left, k.top, k.left + W / 2, k.bottom}, right{k.left + W / 2, k.top, k.right, k.bottom};
  RECT top{k.left, k.top, k.right, k.top + H / 2}, bottom{k.left, k.top + H / 2, k.right, k.bottom};
  int mode = oem.nLayoutMode;
  if (oem.bLayout && L && mode <= 3) sheets = {left, right};
  else if (oem.bLayout && !L && (mode <= 1 || mode == 4 || mode == 5)) sheets = {top, bottom};
  else if (IsViewBooklet(oem)) sheets = L ? std::vector<RECT>{left, right} : std::vector<RECT>{top, bottom};
  else sheets = {k};
  bool two = sheets.size() == 2;
  // Half a frame lies the other way round, so rows and columns below are chosen for the half.
  if (two) L = !L;

  int n = ViewNup(oem);
  int rows = 1, cols = 1, points = 10;
  switch (n) {
    case 1: rows = L ? 1 : 2, cols = L ? 2 : 1, points = 6; break;
    case 2: rows = 2, cols = 2, points = 4; break;
    case 3: rows = L ? 2 : 3, cols = L ? 3 : 2, points = 4; break;
    case 4: rows = 3, cols = 3, points = 3; break;
    case 5: rows = 4, cols = 4, points = 2; break;
    default: break;
  }
  if (two) {
    static constexpr int kTwoSheetPoints[6] = {6, 4, 3, 2, 1, 1};
    points = (n >= 0 && n <= 5) ? kTwoSheetPoints[n] : 6;
  }
  grid.points = points;
  for (const RECT& s : sheets) {
    int sw = s.right - s.left, sh = s.bottom - s.top;
    // Neighbouring cells compute their common edge alike, so rounding leaves no gap: a width of
    // 100 in 3 columns is cut at 33 and 67.
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j)
        grid.cells.push_back(RECT{s.left + MulDiv(sw, j, cols), s.top + MulDiv(sh, i, rows),
                                  s.left + MulDiv(sw, j + 1, cols), s.top + MulDiv(sh, i + 1, rows)});
  }
  grid.escapement = WatermarkEscapement(oem.WmkInfo.nAngle);
  int red = GetRValue(oem.WmkInfo.crColor), green = GetGValue(oem.WmkInfo.crColor), blue = GetBValue(oem.WmkInfo.crColor);
  // Lightens each part into 125..252: 0 becomes 125 and 255 becomes 252.
  if (oem.WmkInfo.bBkGrnd) red = red / 2 + 125, green = green / 2 + 125, blue = blue / 2 + 125;
  // The weights add up to 100, so the grey stays in range; pure red 255 gives 76.
  if (oem.nColorMode == 1) red = green = blue = (green * 59 + blue * 11 + red * 30) / 100;
  grid.colour = RGB(red, green, blue);
  return grid;
}

POINT WatermarkTextOrigin(const RECT& cell, SIZE text, int escapement, OEMPOINT32 position) {
  int cw = text.cx / 2, ch = text.cy / 2;
  int s = WmkSin(escapement), c = WmkCos(escapement);
  int cx = cell.left + (cell.right - cell.left) / 2, cy = cell.top + (cell.bottom - cell.top) / 2;
  // Steps back from the centre by half the text, turned by the angle. For a text of 80 x 20 at
  // escapement 0, x moves by -40040/1000 = -40 and y by -9670/1000 = -10.
  int x = cx + MulDiv(-s * ch - c * cw, 1, 1000);
  int y = cy + MulDiv(cw * s - ch * c, 1, 1000);
  int width = cell.right - cell.left, height = cell.bottom - cell.top;
  // From 34 to 100 either way the text shifts by a third of the cell; a positive y moves it up.
  // Other values leave it centred.
  if (position.x >= -100 && position.x <= -34) x -= width / 3;
  else if (position.x >= 34 && position.x <= 100) x += width / 3;
  if (position.y >= -100 && position.y <= -34) y += height / 3;
  else if (position.y >= 34 && position.y <= 100) y -= height / 3;
  return POINT{x, y};
}
