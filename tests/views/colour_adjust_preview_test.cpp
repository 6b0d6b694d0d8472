// The colour-adjust preview's maths: the scaled steps, the median lightness
// of a picture, the tone curve (a step at the median for the strongest
// contrast, levels shifted by the brightness), the saturation rules of both
// conversions, and the private copy refusing damaged pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dproc/uni/quality/coladjust/preview/chroma.h"
#include "dproc/uni/quality/coladjust/preview/colour_adjust_preview.h"
#include "dproc/uni/quality/coladjust/preview/tone_curve.h"

namespace {

// A packed bottom-up DIB of the given depth, colour table and row bytes.
std::vector<uint8_t> PackedDib(int width, int height, int bits, const std::vector<RGBQUAD>& colours,
                               const std::vector<uint8_t>& pixels, DWORD clrUsed = 0) {
  BITMAPINFOHEADER h{sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0,
                     clrUsed, 0};
  const size_t table = colours.size() * sizeof(RGBQUAD);
  std::vector<uint8_t> block(sizeof h + table + pixels.size());
  std::memcpy(block.data(), &h, sizeof h);
  if (table != 0) std::memcpy(block.data() + sizeof h, colours.data(), table);
  if (!pixels.empty()) std::memcpy(block.data() + sizeof h + table, pixels.data(), pixels.size());
  return block;
}

RGBQUAD Grey(BYTE v) { return RGBQUAD{v, v, v, 0}; }

PreviewDib Copy(const std::vector<uint8_t>& packed) {
  PreviewDib dib;
  EXPECT_TRUE(dib.CopyFrom(packed.data(), packed.size()));
  return dib;
}

TEST(ColourAdjustPreview, StepsScaleToStrengths) {
  const int cases[][2] = {{0, 0}, {1, 11}, {-1, -11}, {5, 56}, {-9, -100}, {9, 100}, {12, 100}, {-40, -100}};
  for (const auto& c : cases) EXPECT_EQ(ScaleAdjustment(c[0]), c[1]) << c[0];
}

TEST(ColourAdjustPreview, MedianLightnessOfEachDepth) {
  // 8 bits: a 4 x 2 picture (rows of 4 bytes) through a table of three greys
  // and a red (lightness 127); index 9 lies past the table and counts as 0.
  const std::vector<RGBQUAD> table = {Grey(10), Grey(128), Grey(250), RGBQUAD{0, 0, 255, 0}};
  EXPECT_EQ(MedianLightness(Copy(PackedDib(4, 2, 8, table, {1, 1, 2, 2, 1, 1, 1, 2}, 4))), 128);
  EXPECT_EQ(MedianLightness(Copy(PackedDib(4, 2, 8, table, {0, 0, 0, 3, 3, 3, 2, 2}, 4))), 127);
  EXPECT_EQ(MedianLightness(Copy(PackedDib(4, 2, 8, table, {9, 9, 9, 9, 9, 2, 2, 2}, 4))), 0);
  // Every pixel white: no level up to 253 passes half, so 254.
  EXPECT_EQ(MedianLightness(Copy(PackedDib(4, 1, 8, {Grey(255)}, {0, 0, 0, 0}, 1))), 254);
  // 24 bits, blue green red: (0, 100, 200) has lightness 100.
  EXPECT_EQ(MedianLightness(Copy(PackedDib(1, 1, 24, {}, {0, 100, 200, 0}))), 100);
  // Other depths count every pixel as 0.
  EXPECT_EQ(MedianLightness(Copy(PackedDib(8, 1, 1, {Grey(255), Grey(255)}, {0xFF, 0, 0, 0}))), 0);
}

TEST(ColourAdjustPreview, ToneCurveOfContrastAndBrightness) {
  // The strongest contrast at median 128: input [128, 128], a step at 128.
  const TONERANGE step = ToneRange(100, 128);
  EXPECT_EQ((std::array<int, 4>{step.inLow, step.inHigh, step.outLow, step.outHigh}),
            (std::array<int, 4>{128, 128, 0, 255}));
  const ToneCurve s = BuildToneCurve(100, 0, 128);
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(s[127], 0);
  EXPECT_EQ(s[128], 255);
  EXPECT_EQ(s[255], 255);
  struct CASE {
    int contrast, brightness, median;
    int level, expected;
  };
  const CASE cases[] = {
      {0, 0, 128, 77, 77},       // no change
      {0, -100, 128, 77, 0},     // brightness -9: down by 100, clamped
      {0, -100, 128, 200, 100},  //
      {0, 100, 128, 200, 255},   // up by 100, clamped
      {0, 11, 0, 10, 21},        // brightness +1
      {-100, 0, 128, 0, 128},    // flattest: every level at the median
      {-100, 0, 128, 255, 128},  //
      {-50, 0, 100, 0, 50},      // output [50, 177]
      {-50, 0, 100, 255, 177},   //
      {-50, 0, 100, 128, 114},   // 50 + MulDiv(127, 128, 255)
      {50, 0, 100, 50, 0},       // input [50, 177] onto [0, 255]
      {50, 0, 100, 177, 255},    //
      {50, 0, 100, 20, 0},       // below the input range, clamped
      {50, 0, 100, 100, 100},    // MulDiv(255, 50, 127) = 100
      {50, -100, 100, 100, 0},   // and the brightness after it
      {300, 0, 128, 127, 0},     // strengths beyond 100 are clamped
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(BuildToneCurve(c.contrast, c.brightness, c.median)[static_cast<size_t>(c.level)], c.expected)
        << c.contrast << " " << c.brightness << " " << c.median << " at " << c.level;
  }
}

TEST(ColourAdjustPreview, CurveChangesTheTableOfEightBitsAndThePixelsOfTwentyFour) {
  ToneCurve darker{};
  for (int i = 0; i < 256; ++i) darker[static_cast<size_t>(i)] = static_cast<uint8_t>(i / 2);
  PreviewDib eight = Copy(PackedDib(4, 1, 8, {Grey(200), RGBQUAD{10, 20, 30, 0}}, {0, 1, 0, 1}, 2));
  ApplyToneCurve(eight, darker);
  EXPECT_EQ(eight.colours()[0].rgbRed, 100);
  EXPECT_EQ(eight.colours()[1].rgbBlue, 5);
  EXPECT_EQ(eight.colours()[1].rgbRed, 15);
  EXPECT_EQ(eight.row(0)[1], 1);  // the indexes stay
  PreviewDib rgb = Copy(PackedDib(1, 1, 24, {}, {40, 80, 120, 0}));
  ApplyToneCurve(rgb, darker);
  EXPECT_EQ((std::vector<int>{rgb.row(0)[0], rgb.row(0)[1], rgb.row(0)[2], rgb.row(0)[3]}),
            (std::vector<int>{20, 40, 60, 0}));
}

TEST(ColourAdjustPreview, SaturationRules) {
  const int hls[][3] = {{120, -100, 1}, {120, -50, 60}, {120, 50, 180}, {240, 100, 240},
                        {0, 50, 120},   {0, -10, 1},    {1, 0, 1},      {200, 10, 204}};
  for (const auto& c : hls) EXPECT_EQ(HlsSaturation(c[0], c[1]), c[2]) << c[0] << " " << c[1];
  EXPECT_DOUBLE_EQ(HsvSaturation(100, 50), 177.5);
  EXPECT_DOUBLE_EQ(HsvSaturation(100, -50), 50);
  EXPECT_DOUBLE_EQ(HsvSaturation(100, -100), 0);
  EXPECT_DOUBLE_EQ(HsvSaturation(100, 100), 255);
}

TEST(ColourAdjustPreview, OwnHueSaturationValueMaths) {
  struct CASE {
    RGBQUAD colour;  // blue, green, red
    double hue, saturation, value;
  };
  const CASE cases[] = {
      {{0, 0, 255, 0}, 0, 255, 255},        // red
      {{0, 255, 255, 0}, 60, 255, 255},     // yellow
      {{0, 255, 0, 0}, 120, 255, 255},      // green
      {{255, 255, 0, 0}, 180, 255, 255},    // cyan
      {{255, 0, 0, 0}, 240, 255, 255},      // blue
      {{255, 0, 255, 0}, 300, 255, 255},    // magenta
      {{50, 100, 200, 0}, 20, 191.25, 200}, // orange brown
      {{90, 90, 90, 0}, 0, 0, 90},          // grey
      {{0, 0, 0, 0}, 0, 0, 0},              // black
  };
  for (const CASE& c : cases) {
    double h = -1, s = -1, v = -1;
    RgbToHsvTable(&c.colour, 1, &h, &s, &v);
    EXPECT_DOUBLE_EQ(h, c.hue);
    EXPECT_DOUBLE_EQ(s, c.saturation);
    EXPECT_DOUBLE_EQ(v, c.value);
    RGBQUAD back{};
    HsvToRgbTable(&h, &s, &v, 1, &back);
    EXPECT_EQ((std::array<int, 3>{back.rgbRed, back.rgbGreen, back.rgbBlue}),
              (std::array<int, 3>{c.colour.rgbRed, c.colour.rgbGreen, c.colour.rgbBlue}));
  }
  // Half the saturation of the orange brown: c = 200 - 200 * 95.625 / 255 = 125.
  double h = 20, s = HsvSaturation(191.25, -50), v = 200;
  RGBQUAD half{};
  HsvToRgbTable(&h, &s, &v, 1, &half);
  EXPECT_EQ((std::array<int, 3>{half.rgbRed, half.rgbGreen, half.rgbBlue}), (std::array<int, 3>{200, 150, 125}));
}

TEST(ColourAdjustPreview, ChromaOnlyForEightBitPictures) {
  // Without the system's conversion the own maths does it.
  PreviewDib eight = Copy(PackedDib(1, 1, 8, {RGBQUAD{50, 100, 200, 0}}, {0, 0, 0, 0}, 1));
  AdjustChroma(eight, -50, nullptr);
  EXPECT_EQ((std::array<int, 3>{eight.colours()[0].rgbRed, eight.colours()[0].rgbGreen, eight.colours()[0].rgbBlue}),
            (std::array<int, 3>{200, 150, 125}));
  PreviewDib rgb = Copy(PackedDib(1, 1, 24, {}, {50, 100, 200, 0}));
  AdjustChroma(rgb, -50, nullptr);
  EXPECT_EQ(rgb.row(0)[0], 50);
  EXPECT_EQ(rgb.row(0)[2], 200);
  // Through the shell utility library at the lowest strength every colour
  // keeps the least saturation, 1 of 240: all but grey.
  const ShellHlsConversion shell;
  ASSERT_NE(shell.get(), nullptr);
  PreviewDib pale = Copy(PackedDib(2, 1, 8, {Grey(128), RGBQUAD{0, 0, 255, 0}}, {0, 1, 0, 0}, 2));
  AdjustChroma(pale, -100, shell.get());
  for (const RGBQUAD& c : {pale.colours()[0], pale.colours()[1]}) {
    EXPECT_LE(std::abs(c.rgbRed - c.rgbGreen), 3);
    EXPECT_LE(std::abs(c.rgbRed - c.rgbBlue), 3);
  }
  EXPECT_NEAR(pale.colours()[1].rgbRed, 128, 3);  // the luminance of pure red stays
  // Greys have no hue: more chroma leaves them grey in both conversions.
  for (const HLSCONVERSION* hls : {shell.get(), static_cast<const HLSCONVERSION*>(nullptr)}) {
    PreviewDib greys = Copy(PackedDib(2, 1, 8, {Grey(128), Grey(30), RGBQUAD{100, 100, 200, 0}}, {0, 1, 0, 0}, 3));
    AdjustChroma(greys, 100, hls);
    EXPECT_EQ((std::array<int, 3>{greys.colours()[0].rgbRed, greys.colours()[0].rgbGreen, greys.colours()[0].rgbBlue}),
              (std::array<int, 3>{128, 128, 128}));
    EXPECT_EQ(greys.colours()[1].rgbBlue, 30);
    EXPECT_LT(greys.colours()[2].rgbGreen, 90);  // the pale red did become redder
  }
}

TEST(ColourAdjustPreview, ZeroStepsLeaveThePictureAsItWas) {
  const std::vector<uint8_t> packed = PackedDib(4, 1, 8, {Grey(10), RGBQUAD{9, 99, 199, 0}}, {0, 1, 1, 0}, 2);
  PreviewDib dib = Copy(packed);
  const ShellHlsConversion shell;
  AdjustPreviewDib(dib, 0, 0, 0, shell.get());
  EXPECT_EQ(std::memcmp(dib.info(), packed.data(), packed.size()), 0);
  AdjustPreviewDib(dib, -9, 0, 0, shell.get());
  EXPECT_EQ(dib.colours()[0].rgbRed, 0);
  EXPECT_EQ(dib.colours()[1].rgbRed, 99);
}

TEST(ColourAdjustPreview, DamagedPicturesAreNotCopied) {
  const std::vector<uint8_t> good = PackedDib(4, 2, 8, {Grey(1), Grey(2)}, std::vector<uint8_t>(8), 2);
  PreviewDib dib;
  EXPECT_TRUE(dib.CopyFrom(good.data(), good.size()));
  struct CASE {
    const char* what;
    std::vector<uint8_t> packed;
  };
  std::vector<CASE> cases = {
      {"rows cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"more colours than 8 bits index", PackedDib(4, 2, 8, {Grey(1)}, std::vector<uint8_t>(8), 257)},
      {"table past the end", PackedDib(4, 2, 8, {Grey(1)}, {}, 200)},
      {"no width", PackedDib(0, 2, 8, {Grey(1)}, std::vector<uint8_t>(8), 1)},
      {"no height", PackedDib(4, 0, 8, {Grey(1)}, std::vector<uint8_t>(8), 1)},
  };
  std::vector<uint8_t> compressed = good;
  reinterpret_cast<BITMAPINFOHEADER*>(compressed.data())->biCompression = BI_RLE8;
  cases.push_back({"compressed", compressed});
  for (const CASE& c : cases) {
    EXPECT_FALSE(dib.CopyFrom(c.packed.data(), c.packed.size())) << c.what;
    EXPECT_TRUE(dib.empty()) << c.what;
  }
  // A top-down picture is taken with its rows as they are.
  const std::vector<uint8_t> topDown = PackedDib(4, -2, 8, {Grey(1)}, std::vector<uint8_t>(8), 1);
  ASSERT_TRUE(dib.CopyFrom(topDown.data(), topDown.size()));
  EXPECT_EQ(dib.height(), 2);
}

}  // namespace
