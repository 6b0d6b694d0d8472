// The watermark text as outline paths from a real TrueType face: glyph
// paths, spaces, synthetic bold, placement, frames, tiling and the record's
// untrusted fields.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/stamps/angle_table.h"
#include "cps/umode/watermark/glyph_path.h"
#include "cps/umode/watermark/watermark_draw.h"
#include "watermark_fixture.h"

namespace {

struct XY {
  int x, y;
  bool operator==(const XY&) const = default;
};

XY Numbers(const std::string& line) {
  XY p{};
  sscanf(line.c_str(), "%d %d", &p.x, &p.y);
  return p;
}

class OutlineTextTest : public WatermarkTest {
 protected:
  int Draw(int width = 4800, int height = 6600) {
    Clear();
    return WriteOutlineText(Job(), &log_, screen_, *oem_, width, height);
  }
  size_t Glyphs() const { return CountWrites(Writes(), "N /-rc/rcurveto ld\n"); }
  // Where each glyph's first contour starts.
  std::vector<XY> GlyphStarts() const {
    std::vector<XY> starts;
    for (size_t i = 0; i + 1 < Writes().size(); ++i)
      if (Writes()[i] == "N /-rc/rcurveto ld\n") starts.push_back(Numbers(Writes()[i + 1]));
    return starts;
  }
  // The points of the frames: each "M" after a "Lj" line and the "I" lines
  // that follow it.
  std::vector<std::vector<XY>> Frames() const {
    std::vector<std::vector<XY>> frames;
    bool in_frame = false;
    for (const std::string& w : Writes()) {
      if (w == "1 Lj\n") {
        frames.emplace_back();
        in_frame = true;
      } else if (w == "K\n") {
        in_frame = false;
      } else if (in_frame) {
        frames.back().push_back(Numbers(w));
      }
    }
    return frames;
  }
  // The frames' pen width.
  int Pen() const {
    for (const std::string& w : Writes())
      if (w.size() > 4 && w.compare(w.size() - 4, 4, " Lw\n") == 0) return Numbers(w).x;
    return 0;
  }
  // Centre of a rectangle frame (its first and third corner).
  static XY Centre(const std::vector<XY>& frame) {
    return {(frame[0].x + frame[2].x) / 2, (frame[0].y + frame[2].y) / 2};
  }
};

TEST(AngleTable, TruncatedMillionthsAndAnglesOutsideOneTurn) {
  EXPECT_EQ(CosFactor(120), -4999);  // -499999 from the double -0.4999999...
  EXPECT_EQ(CosFactor(0), 10000);
  EXPECT_EQ(SinFactor(90), 10000);
  EXPECT_EQ(SinFactor(-90), -10000);
  // Angles from a record beyond -180..359 index the same entries as their
  // equivalent in one turn.
  for (int a : {-181, -190, -359, -720, 361, 719, 32767, -32768}) {
    EXPECT_EQ(CosFactor(a), CosFactor(NormalizeAngle(a))) << a;
    EXPECT_EQ(SinFactor(a), SinFactor(NormalizeAngle(a))) << a;
    EXPECT_GE(NormalizeAngle(a), 0);
    EXPECT_LT(NormalizeAngle(a), 360);
  }
  // Counter-clockwise on a page whose y grows downwards: right turns to up.
  EXPECT_EQ(RotateAbout({110, 50}, {100, 50}, 90).y, 40);
  EXPECT_EQ(RotateAbout({110, 50}, {100, 50}, 90).x, 100);
}

TEST(GlyphPath, QuadraticSplinesAsCubicsAndClosedContours) {
  // One contour from (0, 0): a line to (10, 0), then a spline through
  // (20, 0) (30, 30) (0, 30); 16.16 values, whole numbers only.
  struct Record {
    TTPOLYGONHEADER head;
    WORD type1, count1;
    POINTFX line[1];
    WORD type2, count2;
    POINTFX spline[3];
  };
  auto fx = [](int x, int y) { return POINTFX{{0, static_cast<short>(x)}, {0, static_cast<short>(y)}}; };
  Record r{};
  r.head.cb = sizeof r;
  r.head.dwType = TT_POLYGON_TYPE;
  r.head.pfxStart = fx(0, 0);
  r.type1 = TT_PRIM_LINE;
  r.count1 = 1;
  r.line[0] = fx(10, 0);
  r.type2 = TT_PRIM_QSPLINE;
  r.count2 = 3;
  r.spline[0] = fx(20, 0);
  r.spline[1] = fx(30, 30);
  r.spline[2] = fx(0, 30);
  RecordingDriver log;
  WriteGlyphPath(render::RenderJob(nullptr), &log, reinterpret_cast<const BYTE*>(&r), sizeof r, 1000, 2000);
  // Page y is 2000 less the glyph's y; every division truncates. Segment 1
  // from P (1010, 2000) with Q1 (1020, 2000), Q2 (1030, 1970): c1 = 2Q1/3 +
  // P/3 = (1016, 1999), c2 = (Q1+Q2)/6 + 2Q1/3 = (1021, 1994), end
  // (Q1+Q2)/2 = (1025, 1985); segment 2: c1 = 2Q2/3 + P/3 = (1027, 1974),
  // c2 = 2Q2/3 + Q3/3 = (1019, 1969), end Q3 (1000, 1970).
  const std::vector<std::string> expected = {
      "N /-rc/rcurveto ld\n",       "1000 2000 M\n", "10 0 -\n", "6 -1 11 -6 15 -15 -rc\n",
      "2 -11 -6 -16 -25 -15 -rc\n", "C\n",           "L\n"};
  EXPECT_EQ(log.writes, expected);

  // A record that claims more points than its contour holds ends the
  // outline there: nothing is read past the buffer.
  r.count2 = 400;
  log.writes.clear();
  WriteGlyphPath(render::RenderJob(nullptr), &log, reinterpret_cast<const BYTE*>(&r), sizeof r, 0, 0);
  EXPECT_EQ(CountWrites(log.writes, "C\n"), 1u);
  EXPECT_EQ(CountWrites(log.writes, "6 -1 11 -6 15 -15 -rc\n"), 0u);
}

TEST_F(OutlineTextTest, EveryContourClosedAndSpacesOnlyAdvance) {
  SetText(L"H H");
  ASSERT_EQ(Draw(), 1) << "is the free font the tests rely on installed?";
  EXPECT_EQ(Glyphs(), 2u);
  EXPECT_EQ(CountWrites(Writes(), "L\n"), 2u);
  // "H" is straight lines only: each of its contours still ends with "C".
  size_t contours = 0;
  for (const std::string& w : Writes()) contours += w.size() > 2 && w.compare(w.size() - 2, 2, "M\n") == 0 ? 1 : 0;
  EXPECT_EQ(CountWrites(Writes(), "C\n"), contours);
  const std::vector<XY> spaced = GlyphStarts();

  // Without the space the second "H" starts one space's advance earlier.
  SetText(L"HH");
  Draw();
  const std::vector<XY> close = GlyphStarts();
  ASSERT_EQ(spaced.size(), 2u);
  ASSERT_EQ(close.size(), 2u);
  EXPECT_GT((spaced[1].x - spaced[0].x) - (close[1].x - close[0].x), 200) << "a space of 72 points at 1200 dpi";
  EXPECT_EQ(spaced[1].y, close[1].y);
}

TEST_F(OutlineTextTest, BoldDesignOnceSyntheticBoldInCopiesAroundTheText) {
  SetText(L"A");
  oem_->WmkInfo.nStyle = 3;  // the face has a bold design: one string of it
  ASSERT_EQ(Draw(), 1);
  EXPECT_EQ(Glyphs(), 1u);

  SetText(L"A", L"Noto Mono");  // a face without a bold design
  oem_->WmkInfo.nStyle = 1;
  Draw();
  const XY plain = GlyphStarts().at(0);
  oem_->WmkInfo.nStyle = 3;
  ASSERT_EQ(Draw(), 1);
  TEXTMETRICW tm{};
  LOGFONTW lf{};
  lf.lfHeight = -MulDiv(72, 1200, 72);
  wcscpy(lf.lfFaceName, L"Noto Mono");
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ old = SelectObject(screen_, font);
  GetTextMetricsW(screen_, &tm);
  SelectObject(screen_, old);
  DeleteObject(font);
  const int n = tm.tmAscent / 200;
  ASSERT_GT(n, 0);
  EXPECT_EQ(Glyphs(), static_cast<size_t>(8 * n)) << "ascent " << tm.tmAscent;
  const std::vector<XY> copies = GlyphStarts();
  EXPECT_EQ(std::count(copies.begin(), copies.end(), plain), 0) << "none at the text's own place";
  EXPECT_NE(std::find(copies.begin(), copies.end(), XY{plain.x - 2, plain.y}), copies.end());
  EXPECT_NE(std::find(copies.begin(), copies.end(), XY{plain.x + 2 * n, plain.y - 2 * n}), copies.end());
}

TEST_F(OutlineTextTest, PositionInPercentOfTheHalfAreaFromItsCentre) {
  oem_->WmkInfo.wFrame = 3;
  struct Case {
    int x, y;
    XY centre;
  };
  for (const Case& c : {Case{0, 0, {2400, 3300}}, Case{0, -50, {2400, 4950}}}) {
    oem_->WmkInfo.ptWmkPos = {c.x, c.y};
    ASSERT_EQ(Draw(), 1);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 5u) << "M and four I";
    EXPECT_EQ(frames[0].front(), frames[0].back());
    EXPECT_EQ(Centre(frames[0]), c.centre) << c.x << "," << c.y;
  }
  // At an edge the stamp moves in just as far as it must to print whole:
  // its frame, pen and all, ends at the area's edges.
  for (const Case& c : {Case{100, 100, {4800, 0}}, Case{-100, -100, {0, 6600}}}) {
    oem_->WmkInfo.ptWmkPos = {c.x, c.y};
    ASSERT_EQ(Draw(), 1);
    const std::vector<XY> frame = Frames().at(0);
    const int pen = Pen();
    const XY outer = c.x > 0 ? XY{frame[1].x + pen / 2, frame[2].y - pen / 2} : XY{frame[0].x - pen / 2, frame[0].y + pen / 2};
    EXPECT_NEAR(outer.x, c.centre.x, 2) << c.x << "," << c.y;
    EXPECT_NEAR(outer.y, c.centre.y, 2) << c.x << "," << c.y;
  }
}

TEST_F(OutlineTextTest, FramesAndTextTurnedByTheAngle) {
  oem_->WmkInfo.wFrame = 2;
  Draw();
  ASSERT_EQ(Frames().size(), 1u);
  EXPECT_EQ(Frames()[0].size(), 361u) << "the M and 360 I lines";
  const std::vector<XY> ellipse = Frames().at(0);
  const auto [low, high] = std::minmax_element(ellipse.begin(), ellipse.end(), [](XY a, XY b) { return a.y < b.y; });
  // The frame lies a quarter of the text's height around it, and its pen
  // is a sixteenth of that height.
  const int pen = Pen();
  EXPECT_NEAR(pen, (high->y - low->y) / 24, 2);

  oem_->WmkInfo.wFrame = 3;
  Draw();
  const std::vector<XY> flat = Frames().at(0);
  oem_->WmkInfo.nAngle = 90;
  Draw();
  const std::vector<XY> turned = Frames().at(0);
  // A quarter turn: the frame's width becomes its height about the same centre.
  EXPECT_EQ(Centre(turned), Centre(flat));
  EXPECT_NEAR(std::abs(turned[0].y - turned[2].y), std::abs(flat[0].x - flat[2].x), 2);
  EXPECT_NEAR(std::abs(turned[0].x - turned[2].x), std::abs(flat[0].y - flat[2].y), 2);
  const std::vector<std::string> quarter = Writes();
  // An angle from a record outside one turn draws as its equivalent.
  oem_->WmkInfo.nAngle = -270;
  Draw();
  EXPECT_EQ(Writes(), quarter);
}

TEST_F(OutlineTextTest, TilesCoverTheAreaWithOneTileAtThePosition) {
  oem_->WmkInfo.bMultiStamp = 1;
  oem_->WmkInfo.wFrame = 3;
  oem_->WmkInfo.nAngle = 30;
  ASSERT_EQ(Draw(), 1);
  const auto frames = Frames();
  ASSERT_GT(frames.size(), 4u);
  std::vector<XY> centres;
  for (const auto& f : frames) centres.push_back(Centre(f));
  EXPECT_NE(std::find_if(centres.begin(), centres.end(),
                         [](const XY& c) { return std::abs(c.x - 2400) <= 1 && std::abs(c.y - 3300) <= 1; }),
            centres.end());
  for (const XY& c : centres) {
    EXPECT_LT(c.x, 4800 + 2400);
    EXPECT_LT(c.y, 6600 + 3300);
  }
  EXPECT_EQ(Glyphs(), 5 * frames.size()) << "Draft on every tile";
}

TEST_F(OutlineTextTest, RecordFieldsWithoutTerminatorsAndMissingFaces) {
  // Text and face filled to the end of their fields: ended inside them.
  std::fill(std::begin(oem_->WmkInfo.szWmkStr), std::end(oem_->WmkInfo.szWmkStr), L'I');
  std::fill(std::begin(oem_->WmkInfo.szFontName), std::end(oem_->WmkInfo.szFontName), L'D');
  // A face the machine lacks is drawn with one it has.
  EXPECT_EQ(Draw(), 1) << "no face of 31 D's: drawn with the model's default face";
  EXPECT_FALSE(Writes().empty());
  wcscpy(oem_->WmkInfo.szFontName, L"DejaVu Sans");
  oem_->WmkInfo.wSize = 8;
  ASSERT_EQ(Draw(), 1);
  EXPECT_EQ(Glyphs(), 128u);

  SetText(L"Draft", L"No Such Face");
  EXPECT_EQ(Draw(), 1) << "a missing face is drawn with the model's default face";
  const size_t fallback = Glyphs();
  SetText(L"Draft", L"dejavu sans");  // faces compare exactly: this one falls back too
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(Glyphs(), fallback);
}

}  // namespace
