// The watermark preview's arithmetic and the resolution fit: where the page
// lies in the control, the colours the text is drawn in, the stamps' places
// and sizes that the preview and the printed page share, and the sizes each
// resolution takes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "common/stamps/angle_table.h"
#include "common/stamps/watermark_geometry.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/marks/watermark/resolution_fit.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"

namespace {

TEST(WatermarkPreview, ThePageLiesCentredWithItsLongerSideAtFourFifths) {
  struct Case {
    int cw, ch, w0, h0;
    RECT expected;
  } cases[] = {
      {160, 200, 2100, 2970, {23, 20, 136, 180}},  // A4 portrait
      // A4 landscape: 128 of 160 pixels across in single precision give 127.
      {160, 200, 2970, 2100, {16, 55, 143, 145}},
      {100, 100, 1000, 1000, {10, 10, 90, 90}},
      {100, 100, 0, 1000, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const RECT r = LayoutPreviewPage(c.cw, c.ch, c.w0, c.h0);
    EXPECT_EQ(r.left, c.expected.left) << c.w0 << "x" << c.h0;
    EXPECT_EQ(r.top, c.expected.top) << c.w0 << "x" << c.h0;
    EXPECT_EQ(r.right, c.expected.right) << c.w0 << "x" << c.h0;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.w0 << "x" << c.h0;
  }
}

TEST(WatermarkPreview, TheTextsColour) {
  struct Case {
    COLORREF colour;
    bool transparent, mono;
    COLORREF expected;
  } cases[] = {
      {0x0000FF, true, false, 0x7D7DFC},   // transparent red
      {0x0000FF, false, false, 0x0000FF},
      {0x7F0000FF, false, false, 0x0000FF},  // the top byte is not a colour
      {0x0000FF, false, true, 0x4C4C4C},   // red on a monochrome printer: (30 x 255) / 100
      {0x0000FF, true, true, 0xA3A3A3},    // lightened, then grey
      {0x808080, true, true, 0xBDBDBD},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreviewTextColour(c.colour, c.transparent, c.mono), c.expected) << std::hex << c.colour;
}

// The preview of a red DRAFT on A4 as a 160 x 200 control shows it: the
// pixels of a 32-bit picture.
std::vector<uint32_t> DrawnPreview(PreviewCopy copy) {
  WMKPREVIEW preview{};
  SetPreviewPaper(&preview, 2100, 2970, true);
  auto oem = std::make_unique<OEMDEV>();
  WMKINFO& w = oem->WmkInfo;
  wcscpy(w.szWmkStr, L"DRAFT");
  wcscpy(w.szFontName, L"Tahoma");
  w.nStyle = 3;
  w.wSize = 90;
  w.crColor = 0x0000FF;
  w.nAngle = 45;
  SetWatermarkPreview(&preview, w);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 160, -200, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, picture);
  DrawWatermarkPreview(&preview, dc, RECT{0, 0, 160, 200}, *oem, copy);
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + 160 * 200);
  SelectObject(dc, old);
  DeleteObject(picture);
  DeleteDC(dc);
  return pixels;
}

// On a screen of 256 colours the preview goes through a palette of the
// system's first 253 colours, white and the watermark's two colours, and
// shows the same picture.
TEST(WatermarkPreview, AScreenOf256ColoursShowsThePictureThroughItsPalette) {
  PALETTEENTRY system[253];
  for (int i = 0; i < 253; ++i)
    system[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2), 0};
  const std::array<PALETTEENTRY, 256> entries = PreviewPaletteEntries(system, 0x0000FF);
  struct Case {
    int index;
    PALETTEENTRY expected;
  } cases[] = {{0, {0, 255, 0, 0}}, {252, {252, 3, 126, 0}}, {253, {255, 255, 255, 0}},
               {254, {255, 0, 0, 0}},  // the colour
               {255, {252, 125, 125, 0}}};  // lightened: 0x7D7DFC
  for (const Case& c : cases) {
    const PALETTEENTRY& e = entries[static_cast<size_t>(c.index)];
    EXPECT_EQ(e.peRed, c.expected.peRed) << c.index;
    EXPECT_EQ(e.peGreen, c.expected.peGreen) << c.index;
    EXPECT_EQ(e.peBlue, c.expected.peBlue) << c.index;
  }
  const std::vector<uint32_t> direct = DrawnPreview(PreviewCopy::Direct);
  const auto red = std::count_if(direct.begin(), direct.end(), [](uint32_t v) {
    return ((v >> 16) & 0xFF) > 200 && ((v >> 8) & 0xFF) < 80 && (v & 0xFF) < 80;
  });
  EXPECT_GT(red, 50) << "the red text is drawn";
  EXPECT_EQ(DrawnPreview(PreviewCopy::Paletted), direct);
}

TEST(WatermarkPreview, TheAngleTableTurnsAsTheRendererDoes) {
  EXPECT_EQ(CosFactor(45), 7071);
  EXPECT_EQ(SinFactor(45), 7071);
  EXPECT_EQ(CosFactor(-180), CosFactor(180));
  EXPECT_EQ(SinFactor(-180), SinFactor(180));
  EXPECT_EQ(CosFactor(120), -4999) << "truncated toward zero";
  const IntPoint p = RotateAbout({100, 0}, {0, 0}, 90);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, -100) << "y grows downwards: counter-clockwise is up";
}

WMKINFO Watermark(int angle, int frame, int x, int y, bool tiled) {
  WMKINFO w{};
  w.nAngle = static_cast<int16_t>(angle);
  w.wFrame = static_cast<uint16_t>(frame);
  w.ptWmkPos = {x, y};
  w.bMultiStamp = tiled ? 1 : 0;
  return w;
}

TEST(WatermarkGeometry, RepeatedStampsFormAGridThroughThePosition) {
  // A4's printable part in points, a level text of 200 x 40: pitch 224
  // across (2 x 100 + a third of an inch) and 64 down.
  const WatermarkArea area{571, 818, 72};
  const WMKINFO w = Watermark(0, 0, 0, 0, true);
  const WatermarkShape shape = ShapeWatermark(w, {200, 40});
  const std::vector<IntPoint> centres = WatermarkCentres(w, shape, area);
  ASSERT_FALSE(centres.empty());
  EXPECT_TRUE(std::any_of(centres.begin(), centres.end(), [](IntPoint p) { return p.x == 285 && p.y == 409; }));
  std::vector<int32_t> xs, ys;
  for (IntPoint p : centres) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 224);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(ys[i] - ys[i - 1], 64);
  EXPECT_LE(xs.front() - 100, 0) << "the grid covers the left edge";
  EXPECT_GE(xs.back() + 100, 571) << "and the right one";
  // Shifted by half a column, the centre falls between two stamps.
  const WMKINFO shifted = Watermark(0, 0, 50, 0, true);
  const std::vector<IntPoint> moved = WatermarkCentres(shifted, shape, area);
  EXPECT_TRUE(std::none_of(moved.begin(), moved.end(), [](IntPoint p) { return p.x == 285 && p.y == 409; }));
}

// One stamp: its turned extent with the frame and pen, the size that makes
// a stamp larger than the page fit, and the centre kept where the whole
// stamp prints.
TEST(WatermarkGeometry, OneStampFitsThePrintableAreaWhole) {
  struct Case {
    const char* what;
    int angle, frame, x, y;
    WatermarkText text;
    WatermarkArea area;
  } cases[] = {
      {"level text, centred", 0, 0, 0, 0, {200, 40}, {571, 818, 72}},
      {"ellipse at the top right corner", 0, 2, 100, 100, {200, 40}, {571, 818, 72}},
      {"rectangle turned a quarter at the bottom left", 90, 3, -100, -100, {200, 40}, {571, 818, 72}},
      {"a 200-point word on an envelope, turned", -45, 2, 50, -50, {1300, 232}, {255, 516, 72}},
      {"the same at 1200 dpi, wider than an A3 page", 0, 2, 0, 0, {21700, 3870}, {13640, 19440, 1200}},
  };
  for (const Case& c : cases) {
    const WMKINFO w = Watermark(c.angle, c.frame, c.x, c.y, false);
    WatermarkShape shape = ShapeWatermark(w, c.text);
    if (c.frame != 0) {
      // The frame holds the text's corners.
      const double u = c.text.width / 2.0 / shape.rx, v = c.text.height / 2.0 / shape.ry;
      EXPECT_LE(c.frame == 2 ? u * u + v * v : std::max(u, v), 1.0) << c.what;
    }
    const int32_t full = c.text.height;
    const int32_t fitted = FittedFontHeight(shape, c.area, full);
    if (fitted != full) {
      const double scale = static_cast<double>(fitted) / full;
      EXPECT_LT(scale, 1.0) << c.what;
      shape = ShapeWatermark(w, {static_cast<int32_t>(c.text.width * scale), fitted});
    }
    EXPECT_LE(2 * shape.halfWidth, c.area.width) << c.what;
    EXPECT_LE(2 * shape.halfHeight, c.area.height) << c.what;
    const std::vector<IntPoint> centres = WatermarkCentres(w, shape, c.area);
    ASSERT_EQ(centres.size(), 1u) << c.what;
    const IntPoint p = centres[0];
    EXPECT_GE(p.x - shape.halfWidth, 0) << c.what;
    EXPECT_GE(p.y - shape.halfHeight, 0) << c.what;
    EXPECT_LE(p.x + shape.halfWidth, c.area.width) << c.what;
    EXPECT_LE(p.y + shape.halfHeight, c.area.height) << c.what;
    // Every point of the frame lies within the stamp's extent.
    for (IntPoint q : WatermarkFramePoints(shape, p)) {
      EXPECT_LE(std::abs(q.x - p.x), shape.halfWidth) << c.what;
      EXPECT_LE(std::abs(q.y - p.y), shape.halfHeight) << c.what;
    }
    if (c.x == 0 && c.y == 0) {
      EXPECT_TRUE(p.x == c.area.width / 2 && p.y == c.area.height / 2) << c.what;
    }
  }
  // A stamp at the corner that fits stays against both edges.
  const WMKINFO corner = Watermark(0, 2, 100, 100, false);
  const WatermarkShape small = ShapeWatermark(corner, {200, 40});
  const IntPoint p = WatermarkCentres(corner, small, {571, 818, 72}).at(0);
  EXPECT_EQ(p.x, 571 - small.halfWidth);
  EXPECT_EQ(p.y, small.halfHeight);
}

TEST(FontNameList, NamesOnceInTheOrderFound) {
  FontNameList list;
  LOGFONTW a{}, b{};
  a.lfWeight = 1;
  b.lfWeight = 2;
  EXPECT_TRUE(list.Add(L"Face", a));
  EXPECT_FALSE(list.Add(L"Face", b));
  EXPECT_TRUE(list.Add(L"face", b));
  const std::wstring longName(70, L'x');
  EXPECT_TRUE(list.Add(longName.c_str(), a));
  EXPECT_TRUE(list.Add((longName + L"y").c_str(), a)) << "the whole new name is compared";
  ASSERT_EQ(list.entries().size(), 4u);
  EXPECT_EQ(list.entries()[0].font.lfWeight, 1) << "the first addition's font stays";
  EXPECT_EQ(std::wstring(list.entries()[2].name).size(), 64u);
  list.Clear();
  EXPECT_TRUE(list.entries().empty());
}

RESOLUTIONROW ResolutionRow(const char* keyword, const wchar_t* name, int ydpi) {
  RESOLUTIONROW r{};
  strncpy(r.head.keyword, keyword, sizeof r.head.keyword - 1);
  wcsncpy(reinterpret_cast<wchar_t*>(r.name), name, 31);
  r.xDpi = r.yDpi = static_cast<int16_t>(ydpi);
  return r;
}

TEST(ResolutionFit, EachResolutionTakesTheLargestSizeThatMeasures) {
  const RESOLUTIONROW rows[] = {ResolutionRow("Reso300", L"300 dpi", 300), ResolutionRow("Reso600", L"600 dpi", 600),
                                ResolutionRow("Reso1200", L"1200 dpi", 1200), RESOLUTIONROW{}};
  // A device that measures text up to 8000 device units high.
  const MeasureAt measure = [](int size, int ydpi) { return size * ydpi / 72 <= 8000; };
  const std::vector<RESOLUTIONFIT> fits = FitWatermarkSizes(rows, 600, measure);
  ASSERT_EQ(fits.size(), 3u);
  EXPECT_EQ(fits[0].size, 600);
  EXPECT_EQ(fits[1].size, 600);
  EXPECT_EQ(fits[2].size, 480);
  // A text that never measures stops at 1, not below.
  EXPECT_EQ(FitWatermarkSizes(rows, 40, [](int, int) { return false; })[0].size, 1);

  const std::vector<RESOLUTIONFIT> limited = FitWatermarkSizes(rows, 600, [](int size, int ydpi) {
    return ydpi < 1200 || size <= 400;
  });
  const std::wstring text = FitWarningText(limited, 600, L"Too large:\n", L"%s: up to %d points\n");
  EXPECT_EQ(text, L"Too large:\n1200 dpi: up to 400 points\n");
  EXPECT_TRUE(CurrentResolutionLimited(limited, 600, 1200));
  EXPECT_FALSE(CurrentResolutionLimited(limited, 600, 600));
  EXPECT_TRUE(FitWarningText(FitWatermarkSizes(rows, 400, measure), 400, L"x", L"%s %d").empty())
      << "every resolution takes the size";
  // The message never runs past 289 characters.
  std::vector<RESOLUTIONFIT> many(32, RESOLUTIONFIT{L"a resolution with a long name", 600, 10});
  EXPECT_EQ(FitWarningText(many, 600, L"", L"%s: up to %d points\n").size(), 289u);
}

// A bold watermark is measured at weight 700 only when the face has a bold
// design of its own, told by its font box; else at 400.
TEST(ResolutionFit, BoldIsMeasuredBoldOnlyWithABoldDesign) {
  const RECT regular{-100, -200, 900, 800}, heavier{-120, -200, 1000, 810};
  struct Case {
    const RECT* asFound;
    const RECT* atBold;
    int weight;
  } cases[] = {{&regular, &heavier, FW_BOLD},
               {&regular, &regular, FW_NORMAL},
               {nullptr, &heavier, FW_NORMAL},
               {&regular, nullptr, FW_NORMAL},
               {nullptr, nullptr, FW_NORMAL}};
  for (const Case& c : cases) {
    EXPECT_EQ(BoldFitWeight(c.asFound, c.atBold), c.weight) << (c.asFound != nullptr) << (c.atBold != nullptr);
  }
}

TEST(ResolutionFit, OnlyTheFirst32ResolutionsAreExamined) {
  std::vector<RESOLUTIONROW> rows;
  for (int i = 0; i < 40; ++i) rows.push_back(ResolutionRow(("Reso" + std::to_string(i)).c_str(), L"r", 300 + i));
  rows.push_back(RESOLUTIONROW{});
  EXPECT_EQ(FitWatermarkSizes(rows.data(), 72, [](int, int) { return true; }).size(), 32u);
}

}  // namespace
