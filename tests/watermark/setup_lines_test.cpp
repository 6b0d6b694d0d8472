// The fixed lines of the watermark: the page matrix with the real clip
// operators, the start separator page that follows it, and the drawing
// set-up with its pattern procedure and colour line.
#include <string>
#include <vector>

#include "cps/umode/watermark/watermark_draw.h"
#include "cps/umode/watermark/watermark_writers.h"
#include "watermark_fixture.h"

namespace {

constexpr char kRealClips[] =
    "userdict begin /realrectclip /rectclip load def end\n"
    "userdict begin /realclippath /clippath load def end\n"
    "userdict begin /realinitclip /initclip load def end\n"
    "userdict begin /realclip /clip load def end\n"
    "userdict begin /realeoclip /eoclip load def end\n";

constexpr char kPatternProcedure[] =
    "/SetPt{/ph ~ d/pw ~ d/ps ~ d/bBkGrnd ~ d/blue ~ d/green ~ d/red ~ d/paintproc{\r\n"
    "red green blue setrgbcolor 32 32 +S bBkGrnd{8 8}{32 32}? T [8 0 0 -8 0 8] {ps}\r\n"
    "imagemask}d/pd 20 dict d pd `/PaintType 1 d/PatternType 1 d/TilingType 1 d\r\n"
    "/BBox [0 0 pw ph] d/XStep pw d/YStep ph d/PaintProc{` paintproc E}bd E\r\n"
    "pd [-1 0 0 1 0 0] makepattern setpattern}d\r\n";

class SetupLinesTest : public WatermarkTest {
 protected:
  std::string SetupText() {
    Clear();
    WriteWatermarkSetup(Job(), &log_);
    return Text();
  }
  // The procedure a watermark on every page is defined as: its outline on
  // the printable part of the settings' paper.
  std::string Procedure() {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(WatermarkPageArea(Job(), *oem_, &width, &height));
    Clear();
    WriteOutlineText(Job(), &log_, screen_, *oem_, width, height);
    return std::string(kWatermarkProcedureDefinition) + Text() + kWatermarkProcedureEnd;
  }
  std::string Matrix() {
    Clear();
    WriteWatermarkMatrix(Job(), &log_);
    return Text();
  }
  std::string DrawSetupText() {
    Clear();
    WriteWatermarkDrawSetup(Job(), &log_, *oem_);
    return Text();
  }
  // The last line of the drawing set-up.
  std::string ColourLine() {
    DrawSetupText();
    return Writes().back();
  }
};

// A4 of the model (length 842 points, margins of 4.2 mm: 12 points).
TEST_F(SetupLinesTest, MatrixMapsDeviceUnitsOntoThePageInEachOrientation) {
  std::string procedure = Procedure();
  EXPECT_EQ(SetupText(), std::string("/wmsetup [ 72 1200 V 0 0 -72 1200 V 12 830 ] def\n") + kRealClips + procedure);
  // The stamps are laid out on the printable part between the margins: 571
  // x 818 points upright, lying along the paper's length in landscape.
  int width = 0;
  int height = 0;
  ASSERT_TRUE(WatermarkPageArea(Job(), *oem_, &width, &height));
  EXPECT_EQ(width, 571 * 1200 / 72);
  EXPECT_EQ(height, 818 * 1200 / 72);
  oem_->nOrientation = 2;
  ASSERT_TRUE(WatermarkPageArea(Job(), *oem_, &width, &height));
  EXPECT_EQ(width, 818 * 1200 / 72);
  EXPECT_EQ(height, 571 * 1200 / 72);
  procedure = Procedure();
  EXPECT_EQ(SetupText(), std::string("/wmsetup [ 0 72 1200 V 72 1200 V 0 12 12 ] def\n") + kRealClips + procedure);
  // One clip line per write; the procedure's opening, outline and end.
  EXPECT_EQ(Writes().size(), 9u);
}

TEST_F(SetupLinesTest, MatrixOriginOfFormsUnknownPapersAndCustomPaper) {
  oem_->nPaperSize = 0x1000 | 3;  // a form: the device's default margins
  devmode_.dmPaperLength = 2794;
  const std::string form = Matrix();
  EXPECT_NE(form.find(" 72 1200 V 0 0 -72 1200 V "), std::string::npos);
  EXPECT_EQ(form.find("[setup commands]\n"), 0u);
  oem_->nPaperSize = 9999;  // no row: the origin stays at 0 0
  EXPECT_NE(SetupText().find("1200 V 0 0 ] def\n"), std::string::npos);
  oem_->nPaperSize = 256;
  oem_->sizInUserDefPaperMM.cy = 2000;  // 567 points less the bottom margin
  EXPECT_NE(SetupText().find(" 12 555 ] def\n"), std::string::npos) << Text();
}

TEST_F(SetupLinesTest, ResolutionOfZeroWritesNoMatrixThatWouldDivideByIt) {
  oem_->nResoV = 0;
  EXPECT_EQ(SetupText(), kRealClips);
  pdev_->cxPhys = 4960;
  Clear();
  WriteWatermarkPage(Job(), &log_);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(SetupLinesTest, StartSeparatorOnceFromItsTrayAroundThePage) {
  Answers().separator_enabled = true;
  oem_->CoverPrinter.nSeparatorMode = 2;
  oem_->nDefaultSource = 7;
  oem_->CoverPrinter.nSeparatorTray = 3;
  EXPECT_NE(SetupText().find("[tray 3]\n[start separator]\n[tray 7]\n"), std::string::npos);
  EXPECT_EQ(pdev_->bSeparatorStartDone, 1);
  EXPECT_EQ(SetupText().find("separator"), std::string::npos) << "only once";

  struct Case {
    bool matrix;
    const char* expected;
  };
  // No tray chosen (0x7fff): the set-up selects the job's tray before the
  // page, the matrix after it.
  for (const Case& c : {Case{false, "[tray 7]\n[start separator]\n"}, Case{true, "[start separator]\n[tray 7]\n"}}) {
    pdev_->bSeparatorStartDone = 0;
    oem_->CoverPrinter.nSeparatorTray = 0x7fff;
    const std::string text = c.matrix ? Matrix() : SetupText();
    const std::string expected = c.expected;
    ASSERT_GT(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << text;
    EXPECT_EQ(text.find("[tray"), text.size() - expected.size() + expected.find("[tray")) << "one tray line";
  }
  oem_->CoverPrinter.nSeparatorMode = 3;  // at the end: not here
  pdev_->bSeparatorStartDone = 0;
  EXPECT_EQ(SetupText().find("separator"), std::string::npos);
}

TEST_F(SetupLinesTest, DrawSetupLinesInOrder) {
  const std::string expected = std::string("/dosoftoverlay false d\r\n") +
                               "\r\n\r\n:\r\n/definenup where {pop}{mysetup matrix invertmatrix concat}ifelse\r\n" +
                               "/definenup where {pop dosoftoverlay not {wmsetup concat}if}{wmsetup concat}ifelse\r\n" +
                               kPatternProcedure +
                               "0.00 0.00 0.00 false @ {<AA55AA55AA55AA55>}{<FFFFFFFFFFFFFFFF>}? 32 32 SetPt\r\n\r\n";
  EXPECT_EQ(DrawSetupText(), expected);

  Answers().soft_overlay_in_front = true;
  pdev_->nNupKind = 2;
  oem_->bBinding = 1;
  oem_->nBindingMode = 1;
  oem_->bScaleAuto = 0;
  oem_->nScale = 150;
  const std::string nup = DrawSetupText();
  EXPECT_EQ(nup.find("/dosoftoverlay true d\r\n"), 0u);
  EXPECT_NE(nup.find("ifelse\r\n/definenup where {begin nupimageshift end} if\n[reduction scale]\n"
                     "/definenup where {pop dosoftoverlay not {1.50 rate div 1.50 rate div scale}if}if\n/SetPt{"),
            std::string::npos)
      << nup;
  oem_->nScale = 0;  // refused: no scale to nothing
  EXPECT_EQ(DrawSetupText().find("rate div"), std::string::npos);
}

TEST_F(SetupLinesTest, ColourLineComponentsAndPatterns) {
  oem_->WmkInfo.crColor = RGB(13, 255, 0);
  oem_->WmkInfo.bBkGrnd = 1;
  EXPECT_EQ(ColourLine(), "0.05 1.00 0.00 true @ {<AA55AA55AA55AA55>}{<FFFFFFFFFFFFFFFF>}? 32 32 SetPt\r\n\r\n");
  oem_->WmkInfo.crColor = RGB(255, 255, 255);
  oem_->WmkInfo.bBkGrnd = 0;
  EXPECT_EQ(ColourLine().substr(0, 21), "1.00 1.00 1.00 false ");

  // Grey mode: one grey of (30 red + 59 green + 11 blue) / 100, and the
  // pattern cell by N-up and zoom.
  oem_->nColorMode = 1;
  oem_->WmkInfo.crColor = RGB(255, 0, 0);  // grey 76: 0.29
  struct Case {
    int nup_kind, scale;
    const char* size;
  };
  for (const Case& c : {Case{0, 100, " 32 32 SetPt"}, Case{0, 25, " 16 16 SetPt"}, Case{2, 100, " 8 8 SetPt"},
                        Case{2, 25, " 16 16 SetPt"}, Case{5, 100, " 16 16 SetPt"}}) {
    pdev_->nNupKind = c.nup_kind;
    oem_->nScale = static_cast<int16_t>(c.scale);
    const std::string line = ColourLine();
    EXPECT_EQ(line.substr(0, 15), "0.29 0.29 0.29 ") << line;
    EXPECT_NE(line.find(c.size), std::string::npos) << c.nup_kind << " " << c.scale << ": " << line;
  }
}

}  // namespace

namespace {

class WatermarkPageTest : public WatermarkTest {
 protected:
  std::string Page() {
    Clear();
    WriteWatermarkPage(Job(), &log_);
    return Text();
  }
  // The outlines alone, made afresh for the page's printable area.
  std::string Drawn() {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(WatermarkPageArea(Job(), *oem_, &width, &height));
    Clear();
    WriteOutlineText(Job(), &log_, screen_, *oem_, width, height);
    return Text();
  }
};

// The outlines are made once: every later page writes the same
// bytes, and a watermark or page area that changes makes them again.
TEST_F(WatermarkPageTest, LaterPagesWriteTheOutlinesOfTheFirstUntilTheWatermarkChanges) {
  const std::string first = Page();
  ASSERT_NE(first.find(" -rc\n"), std::string::npos) << "the glyphs' curves";
  EXPECT_EQ(Page(), first);
  EXPECT_EQ(Page(), first);

  const std::string outline = Drawn();
  ASSERT_FALSE(outline.empty());
  EXPECT_NE(first.find(outline), std::string::npos) << "the kept text is the outline itself";

  SetText(L"FINAL");
  const std::string changed = Page();
  EXPECT_NE(changed, first);
  EXPECT_NE(changed.find(Drawn()), std::string::npos);

  const int16_t paper = oem_->nPaperSize;
  oem_->nPaperSize = 8;  // A3, a larger page: the centre moves
  EXPECT_NE(Page(), changed);
  oem_->nPaperSize = paper;
  SetText(L"Draft");  // as the first page: the outline made then is still kept
  EXPECT_EQ(Page(), first);
}

// A watermark on every page is defined once at the end of the document
// set-up, and its pages call it; a page whose watermark is not the one
// defined (changed by a reset), and a watermark on the first page only,
// carry the outline themselves.
TEST_F(WatermarkPageTest, PagesCallTheOutlineTheSetUpDefinedAndCarryAnyOther) {
  const std::string carried = Page();
  const std::string outline = Drawn();
  ASSERT_NE(carried.find(outline), std::string::npos);

  Clear();
  WriteWatermarkSetup(Job(), &log_);
  const std::string setup = Text();
  EXPECT_NE(setup.find(std::string(kWatermarkProcedureDefinition) + outline + kWatermarkProcedureEnd),
            std::string::npos);
  const std::string called = Page();
  EXPECT_EQ(called.find(" -rc\n"), std::string::npos) << "no outline on the page";
  std::string expected = carried;
  expected.replace(expected.find(outline), outline.size(), kWatermarkProcedureCall);
  EXPECT_EQ(called, expected) << "the same page with the call in the outline's place";

  SetText(L"FINAL");
  EXPECT_NE(Page().find(Drawn()), std::string::npos);
  SetText(L"Draft");
  EXPECT_EQ(Page(), called);

  oem_->WmkInfo.bFstPg = 1;
  Clear();
  WriteWatermarkSetup(Job(), &log_);
  EXPECT_EQ(Text().find(kWatermarkProcedureDefinition), std::string::npos);
  EXPECT_EQ(Page(), carried);
}

}  // namespace
