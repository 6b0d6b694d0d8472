// The job's paper, tray and feature questions over a small device description.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "cps/umode/job/render_job.h"
#include "common/oemdev/oemdev_builtin.h"
#include "cps/umode/queries/duplex_paper.h"
#include "cps/umode/queries/feature_flags.h"
#include "cps/umode/queries/paper_row.h"
#include "cps/umode/queries/sheet_queries.h"
#include "cps/umode/queries/tray_media.h"
#include "render_data_double.h"
#include "common/render_pdev/render_pdev.h"

namespace {

// Builds a zeroed row and fills in what the queries read. Sizes are in 0.1 mm, and the margins run
// 42, 43, 44, 45, so a test can tell which one it got.
PAPERROW PaperRow(const char* keyword, int id, int width, int length) {
  PAPERROW row{};
  row.head.rowSize = sizeof(PAPERROW);
  strcpy(row.head.keyword, keyword);
  row.head.value = id;
  row.width = width;
  row.length = length;
  snprintf(row.command, sizeof row.command, "<</PageSize %s>>", keyword);
  for (int i = 0; i < 4; ++i) row.margins[i] = 42 + i;
  row.marginsFlag = 1;
  return row;
}

// Gives each test a fresh description with three papers and two media, and a settings record for
// plain A4. The description reaches the queries in two ways: passed as desc_, or through
// RenderDevDesc(), which SetTestDevDesc() points at the same object.
class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    papers_[0] = PaperRow("A4", 9, 2100, 2970);
    papers_[0].altDefined = 1;
    strcpy(papers_[0].altKeyword, "A5");
    // The alternative paper's identifier, width and length, in that order; PaperRowOfTheOutput
    // reads them back as 11 and 1480.
    papers_[0].altValues[0] = 11;
    papers_[0].altValues[1] = 1480;
    papers_[0].altValues[2] = 2100;
    strcpy(papers_[0].altCommand, "<</PageSize A5>>");
    papers_[1] = PaperRow("Letter", 1, 2159, 2794);
    papers_[1].extra[0] = 1;  // fed the other way: the automatic binding turns
    papers_[1].extra[1] = 1;  // a print position may be chosen
    papers_[2] = PaperRow("UserSize", 256, 0, 0);
    // Three of the four rows are filled; the last stays zeroed, and no row count is handed over
    // here.
    desc_.PaperSizeRows = papers_;
    for (int i = 0; i < 2; ++i) {
      media_[i].head.rowSize = sizeof(CMDROW);
      media_[i].head.value = 260 + i;
    }
    strcpy(media_[0].head.keyword, "Plain");
    strcpy(media_[1].head.keyword, "Thick");
    desc_.MediaTypeRows = media_;
    SetTestDevDesc(&desc_);
    // Must come before the assignments below, which replace some of its defaults: no N-up, no
    // combination, no booklet, A4 in and out.
    InitBuiltinOEMDev(oem_.get());
    oem_->bNup = 0;
    oem_->bLayout = 0;
    oem_->bMusenToji = 0;
    oem_->nDuplex = 1;
    oem_->nPaperSize = 9;
    oem_->nOutPaperSize = 9;
    devobj_.pOEMDM = oem_.get();
    devobj_.pPublicDM = &dm_;
  }
  // The accessor holds a bare pointer to desc_, which dies with the fixture, so it has to be
  // cleared after each test.
  void TearDown() override { SetTestDevDesc(nullptr); }

  // Changes desc_ in place, so the published description shows the new value at once.
  void Switch(DevSwitch s, int value) { desc_.Switch[static_cast<size_t>(s)] = value; }

  DEVDESC desc_{};
  PAPERROW papers_[4]{};
  CMDROW media_[3]{};
  std::unique_ptr<OEMDEV> oem_ = std::make_unique<OEMDEV>();
  DEVMODEW dm_{};
  DEVOBJ devobj_{};
};

TEST_F(Queries, FeatureFlagsAndSeparatorPages) {
  EXPECT_EQ(GetDevDescFlag(kFlagBookletPrint), 0);
  Switch(DevSwitch::BookletPrint, 1);
  EXPECT_EQ(GetDevDescFlag(kFlagBookletPrint), 1);
  EXPECT_EQ(GetDevDescFlag(9), 1);
  EXPECT_EQ(GetDevDescFlag(-1), 1);

  oem_->CoverPrinter.bSeparator = 1;
  Switch(DevSwitch::SeparatePagePrint, 1);
  EXPECT_FALSE(IsSeparatorPageEnabled(render::RenderJob(&devobj_))) << "the device makes them itself";
  Switch(DevSwitch::SeparatePageByDriver, 1);
  EXPECT_TRUE(IsSeparatorPageEnabled(render::RenderJob(&devobj_)));
  oem_->CoverPrinter.bSeparator = 0;
  EXPECT_FALSE(IsSeparatorPageEnabled(render::RenderJob(&devobj_)));
  SetTestDevDesc(nullptr);
  // Switched on again so that the missing description is the only reason left for FALSE.
  oem_->CoverPrinter.bSeparator = 1;
  EXPECT_FALSE(IsSeparatorPageEnabled(render::RenderJob(&devobj_))) << "no description, no feature";
}

TEST_F(Queries, DuplexPaperRules) {
  struct Case {
    int type;
    int paper, out, media;
    int width, length;  // public DEVMODE, 0.1 mm
    bool allowed;
  } cases[] = {
      {2, 20, 20, 265, 0, 0, true},           // any other type allows everything
      {1, 9, 9, 260, 0, 0, true},             // A4
      {1, 9, 9, 265, 0, 0, false},            // A4 on a refused media
      {1, 600, 600, 260, 2000, 2600, true},   // unlisted paper inside the window
      {1, 600, 600, 260, 2200, 2600, false},  // too wide
      {1, 11, 11, 260, 1480, 2100, false},    // listed as refused
      {3, 11, 11, 260, 1480, 2100, true},     // the later unit takes it
      {3, 9, 357, 278, 0, 0, false},          // the document's paper, refused media
      {3, 600, 600, 260, 1000, 1500, false},  // narrower than the window
  };
  // The type goes into the Dlg_ColorSetting switch. For type 1, unlisted paper 600 passes at 200.0
  // x 260.0 mm and fails at 220.0 mm wide, while paper 11 is refused by its number; type 3 takes
  // that same paper 11.
  for (const Case& c : cases) {
    Switch(DevSwitch::Dlg_ColorSetting, c.type);
    oem_->nPaperSize = static_cast<int16_t>(c.paper);
    oem_->nOutPaperSize = static_cast<int16_t>(c.out);
    oem_->nMediaType = static_cast<int16_t>(c.media);
    dm_.dmPaperWidth = static_cast<short>(c.width);
    dm_.dmPaperLength = static_cast<short>(c.length);
    EXPECT_EQ(IsPaperEligibleForKind(render::RenderJob(&devobj_)) != FALSE, c.allowed)
        << "type " << c.type << " paper " << c.paper << " media " << c.media;
  }
  // The user size is judged by the record's size, not the public one.
  Switch(DevSwitch::Dlg_ColorSetting, 1);
  oem_->nPaperSize = 256;
  oem_->nOutPaperSize = 256;
  oem_->nMediaType = 260;
  oem_->sizOutUserDefPaperMM = {2000, 2600};
  // The public size is now 10.0 x 150.0 mm, the length being left from the last case. The record
  // holds the 200.0 x 260.0 mm that type 1 accepted above, so TRUE can only come from the record.
  dm_.dmPaperWidth = 100;
  EXPECT_TRUE(IsPaperEligibleForKind(render::RenderJob(&devobj_)));
}

TEST_F(Queries, OrientationAndAutomaticBinding) {
  using render::GetEffectiveOrientation;
  oem_->bNup = 1;
  oem_->nNup = 1;  // 2-up
  // Two portrait pages side by side need a landscape sheet, so 1 becomes 2; 4-up and nNup 6 below
  // keep the orientation they are given.
  EXPECT_EQ(GetEffectiveOrientation(desc_, 1, *oem_), 2);
  oem_->nNup = 2;  // 4-up
  EXPECT_EQ(GetEffectiveOrientation(desc_, 1, *oem_), 1);
  EXPECT_EQ(GetEffectiveOrientation(desc_, 2, *oem_), 2);
  oem_->nNup = 6;
  EXPECT_EQ(GetEffectiveOrientation(desc_, 1, *oem_), 1);
  EXPECT_EQ(GetEffectiveOrientation(desc_, 2, *oem_), 2);
  oem_->nNup = 8;  // a poster counts as no N-up
  oem_->bLayout = 1;
  EXPECT_EQ(GetEffectiveOrientation(desc_, 1, *oem_), 1) << "a combination does not turn the sheet here";
  oem_->bLayout = 0;
  oem_->bNup = 0;
  // The booklet value of nDuplex turns the sheet as 2-up does, here with the device's booklet
  // switch on.
  oem_->nDuplex = 3;
  Switch(DevSwitch::BookletPrint, 1);
  EXPECT_EQ(GetEffectiveOrientation(desc_, 1, *oem_), 2);

  // A4 binds left in portrait; Letter, fed the other way, on top; a
  // combination turns the orientation first.
  oem_->nDuplex = 1;
  EXPECT_EQ(GetAutoBindingPosition(desc_, 9, 1, *oem_), 15);
  EXPECT_EQ(GetAutoBindingPosition(desc_, 9, 2, *oem_), 17);
  EXPECT_EQ(GetAutoBindingPosition(desc_, 1, 1, *oem_), 17);
  // Paper 999 has no row, and landscape then gives 15, where listed A4 gives 17.
  EXPECT_EQ(GetAutoBindingPosition(desc_, 999, 2, *oem_), 15);
  oem_->bLayout = 1;
  // The same portrait A4 gave 15 without the combination; turned to landscape first, it gets the
  // 17 of the landscape case.
  EXPECT_EQ(GetAutoBindingPosition(desc_, 9, 1, *oem_), 17);
  Switch(DevSwitch::BookletPrint, 0);
  oem_->bLayout = 0;
  oem_->nDuplex = 3;
  // Letter in portrait gave 17 above; with nDuplex 3 and the switch off the answer falls back to
  // 15.
  EXPECT_EQ(GetAutoBindingPosition(desc_, 1, 1, *oem_), 15) << "booklet without the device's booklet";

  // No description is passed, so the rows come from the published one. A4 leaves extra[1] at 0 and
  // is refused, Letter sets it; 256 is allowed although its row leaves it at 0.
  EXPECT_FALSE(IsPrintPositionAllowed(9, 9));
  EXPECT_TRUE(IsPrintPositionAllowed(1, 1));
  EXPECT_TRUE(IsPrintPositionAllowed(9, 256));
  EXPECT_TRUE(IsPrintPositionAllowed(9, 0x1003));
  EXPECT_TRUE(IsPrintPositionAllowed(1, 356)) << "the document's paper, Letter";
  EXPECT_TRUE(IsPrintPositionAllowed(9, 999)) << "no row";
}

TEST_F(Queries, TrayMedia) {
  oem_->PTInfoAuto.nPaperWeight = 3;
  oem_->PTInfoAuto.nPaperType2 = 261;
  // Clears the tray numbers so that no default entry can match. Tray 258 then sits at index 4,
  // which shows that entries are found by nValue and not by position.
  for (int i = 0; i < kPTInfoTrays; ++i) oem_->PTInfoEach[i].nValue = 0;
  oem_->PTInfoEach[4].nValue = 258;
  oem_->PTInfoEach[4].nPaperWeight = 5;
  oem_->PTInfoEach[4].nPaperColor = 6;
  oem_->PTInfoEach[4].nPaperPrePunched = 1;
  oem_->PTInfoEach[4].nPaperType2 = 260;

  oem_->nDefaultSource = 7;
  EXPECT_EQ(GetTrayPaperWeight(0x7fff, *oem_), 3) << "the automatic tray reads PTInfoAuto";
  EXPECT_EQ(GetTrayPaperWeight(258, *oem_), 5);
  EXPECT_EQ(GetTrayPaperColor(258, *oem_), 6);
  EXPECT_EQ(GetTrayPaperPrePunched(258, *oem_), 1);
  // A tray without an entry answers 0 instead of another tray's colour.
  EXPECT_EQ(GetTrayPaperColor(259, *oem_), 0);

  int index = -1;
  oem_->nMediaType = 260;
  // With the switch off the media comes from nMediaType: 260 is the first row, index 0. With it
  // on, the automatic tray's nPaperType2 of 261 decides, index 1.
  ASSERT_TRUE(GetMediaTypeIndex(desc_, *oem_, &index));
  EXPECT_EQ(index, 0);
  Switch(DevSwitch::MediaTypeDetail, 1);
  ASSERT_TRUE(GetMediaTypeIndex(desc_, *oem_, &index));
  EXPECT_EQ(index, 1) << "the automatic tray's media";
  oem_->nDefaultSource = 259;
  // nMediaType still names a listed media, but it is no fallback once the tray has no entry.
  EXPECT_FALSE(GetMediaTypeIndex(desc_, *oem_, &index)) << "no entry for the tray";
}

TEST_F(Queries, PaperRowOfTheOutput) {
  char keyword[32], text[kPaperCommandBytes];
  int id = 0;
  PAPERINFO info{};
  oem_->nOutPaperSize = 1;
  ASSERT_TRUE(ResolvePaperRow(desc_, *oem_, keyword, &id, &info, text));
  EXPECT_STREQ(keyword, "Letter");
  EXPECT_EQ(id, 1);
  EXPECT_EQ(info.width, 2159);
  EXPECT_EQ(info.margins[3], 45);
  EXPECT_STREQ(text, "<</PageSize Letter>>");
  EXPECT_FALSE(IsOutputSizeOriginal(desc_, *oem_));

  // The document's paper: its size and margins come from the record.
  oem_->nOutPaperSize = 356;
  oem_->sizPaper = {2100, 2970};
  oem_->rcMargin = {1, 2, 3, 4};
  // 356 leads back to nPaperSize, 9, hence the keyword A4; the margins are those of rcMargin, not
  // the row's 42. The command text may be left out with a null pointer.
  ASSERT_TRUE(ResolvePaperRow(desc_, *oem_, keyword, &id, &info, nullptr));
  EXPECT_STREQ(keyword, "A4");
  EXPECT_EQ(info.margins[0], 1);
  EXPECT_EQ(info.marginsFlag, 1);
  EXPECT_TRUE(IsOutputSizeOriginal(desc_, *oem_));

  // A combination prints on the alternative (half) paper of the row.
  oem_->bLayout = 1;
  ASSERT_TRUE(ResolvePaperRow(desc_, *oem_, keyword, &id, &info, text));
  EXPECT_STREQ(keyword, "A5");
  EXPECT_EQ(id, 11);
  EXPECT_EQ(info.width, 1480);
  // The margins come from the row again, although rcMargin still starts with 1.
  EXPECT_EQ(info.margins[0], 42);
  EXPECT_STREQ(text, "<</PageSize A5>>");
  EXPECT_FALSE(IsOutputSizeOriginal(desc_, *oem_));

  // ... and on a user-size sheet the layout page is its half, turned.
  oem_->nOutPaperSize = 256;
  oem_->sizOutUserDefPaperMM = {2000, 3000};
  ASSERT_TRUE(ResolvePaperRow(desc_, *oem_, keyword, &id, &info, nullptr));
  EXPECT_STREQ(keyword, "UserSize");
  // Half of the 3000 length becomes the width, 1500, and the old width of 2000 becomes the length.
  EXPECT_EQ(info.width, 1500);
  EXPECT_EQ(info.length, 2000);

  // Forms count as the user size.
  oem_->bLayout = 0;
  oem_->nOutPaperSize = 0x1002;
  oem_->sizOutPaper = {1000, 1200};
  ASSERT_TRUE(ResolvePaperRow(desc_, *oem_, keyword, &id, &info, nullptr));
  EXPECT_EQ(id, 256);
  // The user-defined size still says 2000 x 3000, so 1000 shows that a form takes its size from
  // sizOutPaper.
  EXPECT_EQ(info.width, 1000);

  oem_->nOutPaperSize = 999;
  // An unlisted paper fails, and all outputs may be null.
  EXPECT_FALSE(ResolvePaperRow(desc_, *oem_, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace
