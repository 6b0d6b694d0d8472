// Orientation, binding and tray rules, and the paper geometry they stand on.
#include <gtest/gtest.h>

#include <cstring>

#include "common/oemdev/oemdev_builtin.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "support/model_fixture.h"

namespace {

OEMDEV Record(int orientation, int bNup, int nNup, int bLayout = 0, int duplex = 1) {
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  oem.nOrientation = static_cast<uint8_t>(orientation);
  oem.bNup = static_cast<uint8_t>(bNup);
  oem.nNup = static_cast<uint8_t>(nNup);
  oem.bLayout = static_cast<uint8_t>(bLayout);
  oem.nDuplex = static_cast<uint8_t>(duplex);
  oem.nPaperSize = 9;
  oem.sizPaper = {2100, 2970};
  oem.nOutPaperSize = kOutSameAsOriginal;
  return oem;
}

TEST(SheetRules, EffectiveOrientationByNupLayoutAndBooklet) {
  ModelFixture fx;  // the model makes booklets in the driver
  ASSERT_NE(fx.desc()->sw(DevSwitch::BookletPrint), 0);
  struct Case {
    int orientation, bNup, nNup, bLayout, duplex, expected;
  } cases[] = {
      {1, 0, 0, 0, 1, 1}, {2, 0, 0, 0, 1, 2},  // no N-up
      {1, 1, 1, 0, 1, 2}, {2, 1, 3, 0, 1, 1},  // 2 and 6 pages per sheet turn the sheet
      {1, 1, 2, 0, 1, 1}, {2, 1, 5, 0, 1, 2},  // 4 and 16 keep it
      {1, 1, 8, 0, 1, 1},                      // poster counts as none
      {1, 1, 1, 1, 1, 1}, {1, 0, 0, 1, 1, 2},  // combination flips once more
      {1, 1, 6, 1, 1, 1}, {2, 1, 6, 1, 1, 2},  // other N-up values keep the orientation, no flip
      {1, 1, 2, 1, 3, 2}, {2, 1, 1, 0, 3, 1},  // a driver booklet turns whatever the N-up
  };
  for (const Case& c : cases) {
    OEMDEV oem = Record(c.orientation, c.bNup, c.nNup, c.bLayout, c.duplex);
    EXPECT_EQ(GetEffectiveOrientation(*fx.desc(), c.orientation, oem), c.expected)
        << c.orientation << " nup " << c.bNup << "/" << c.nNup << " layout " << c.bLayout << " duplex " << c.duplex;
  }
}

TEST(SheetRules, AutomaticBindingIsAlwaysResolved) {
  ModelFixture fx;
  OEMDEV oem = Record(1, 0, 0);
  oem.nBinding = kBindingAuto;
  EXPECT_EQ(GetBindingEdge(*fx.desc(), 1, oem), kBindingLeft);
  EXPECT_EQ(GetBindingEdge(*fx.desc(), 2, oem), kBindingTop);
  oem.nPaperSize = 12345;  // a paper the model lacks binds left
  EXPECT_EQ(GetAutoBindingEdge(*fx.desc(), 12345, 2, oem), kBindingLeft);
  for (int b = 0; b <= 17; ++b) {
    oem.nBinding = static_cast<uint8_t>(b);
    EXPECT_NE(GetBindingEdge(*fx.desc(), 1, oem), kBindingAuto);
  }
  // Without the driver's booklet a booklet binds on the left in portrait, on top otherwise.
  DEVDESC empty{};
  oem = Record(2, 0, 0, 0, 3);
  EXPECT_EQ(GetAutoBindingEdge(empty, 9, 1, oem), kBindingLeft);
  EXPECT_EQ(GetAutoBindingEdge(empty, 9, 2, oem), kBindingTop);
}

TEST(SheetRules, LongEdgeBindingByCodeAndOrientation) {
  ModelFixture fx;
  struct Case {
    int binding, orientation, expected;
  } cases[] = {{0, 1, 1},  {3, 2, 1},  {10, 1, 1}, {12, 1, 1}, {4, 1, 0},  {9, 1, 0},  {11, 1, 0}, {13, 1, 0},
               {15, 1, 1}, {16, 2, 0}, {17, 1, 0}, {17, 2, 1}, {14, 1, 1}, {14, 2, 1}, {20, 1, 0}};
  for (const Case& c : cases) {
    OEMDEV oem = Record(c.orientation, 0, 0);
    oem.nBinding = static_cast<uint8_t>(c.binding);
    EXPECT_EQ(IsLongEdgeBinding(*fx.desc(), c.orientation, oem), c.expected) << c.binding << "/" << c.orientation;
  }
}

TEST(SheetRules, NupSheetOrientationCountsSquarePaperPortrait) {
  EXPECT_EQ(GetNupSheetOrientation(Record(1, 1, 1)), 1);
  EXPECT_EQ(GetNupSheetOrientation(Record(1, 1, 2)), 0);
  EXPECT_EQ(GetNupSheetOrientation(Record(2, 1, 3)), 0);
  EXPECT_EQ(GetNupSheetOrientation(Record(2, 0, 0)), 1);
  EXPECT_EQ(GetNupSheetOrientation(Record(1, 1, 6)), -1);
  OEMDEV square = Record(2, 1, 1);
  square.sizPaper = {2000, 2000};
  EXPECT_EQ(GetNupSheetOrientation(square), 1);
  square.nPaperSize = kPaperUserSize;
  square.sizPaper = {2100, 2970};
  square.sizInUserDefPaperMM = {1500, 1500};
  EXPECT_EQ(GetNupSheetOrientation(square), 1);
}

TEST(SheetRules, PortraitViewWithCombination) {
  ModelFixture fx;
  OEMDEV oem = Record(1, 0, 0);
  EXPECT_EQ(IsPortraitView(*fx.desc(), oem, false), 1);
  oem.bLayout = 1;  // combination turns the sheet: landscape, but modes below 6 show portrait
  oem.nLayoutMode = 2;
  EXPECT_EQ(IsPortraitView(*fx.desc(), oem, false), 1);
  oem.nLayoutMode = 6;
  EXPECT_EQ(IsPortraitView(*fx.desc(), oem, false), 0);
  EXPECT_EQ(IsPortraitView(*fx.desc(), oem, true), 0);
}

TEST(SheetRules, TrayMediaTypeAndEntry) {
  ModelFixture fx;
  OEMDEV oem = Record(1, 0, 0);
  oem.nMediaType = 257;
  oem.PTInfoAuto.nPaperType2 = 259;
  oem.PTInfoEach[3].nValue = 260;
  oem.PTInfoEach[3].nPaperType2 = 262;
  EXPECT_EQ(GetTrayMediaType(*fx.desc(), 260, oem), 262);
  EXPECT_EQ(GetTrayEntryIndex(260, oem), 3);
  EXPECT_EQ(GetTrayMediaType(*fx.desc(), 999, oem), 0);  // no entry names the tray
  EXPECT_EQ(GetTrayEntryIndex(999, oem), 10);
  EXPECT_EQ(GetTrayEntryIndex(kTrayAuto, oem), 10);
  oem.nDefaultSource = 260;
  EXPECT_EQ(GetTrayMediaType(*fx.desc(), kTrayDefaultSource, oem), 262);
  bool detail = fx.desc()->sw(DevSwitch::MediaTypeDetail) != 0;
  EXPECT_EQ(GetTrayMediaType(*fx.desc(), kTrayAuto, oem), detail ? 259 : 257);
}

// Three papers without margins, A4 with A5 as its half.
struct SmallDesc {
  PAPERROW rows[4]{};
  DEVDESC desc{};
  SmallDesc() {
    Add(0, "A4", 9, 2100, 2970);
    Add(1, "A3", 8, 2970, 4200);
    Add(2, "A5", 11, 1480, 2100);
    std::strcpy(rows[0].altKeyword, "A5");
    rows[0].altDefined = 1;
    rows[0].altValues[0] = 11;
    rows[0].altValues[1] = 1480;
    rows[0].altValues[2] = 2100;
    desc.PaperSizeRows = rows;
  }
  void Add(int i, const char* key, int id, int w, int l) {
    std::strcpy(rows[i].head.keyword, key);
    rows[i].head.value = id;
    rows[i].width = w;
    rows[i].length = l;
  }
};

TEST(PaperGeometry, AutoZoomBetweenPapers) {
  SmallDesc d;
  OEMDEV oem = Record(1, 0, 0);
  struct Case {
    int in, out, expected;
  } cases[] = {{9, 8, 141}, {8, 11, 50}, {9, 9, 100}, {9, kOutDoubleSize, 100}, {9, 12345, 100}};
  for (const Case& c : cases) {
    oem.nPaperSize = static_cast<int16_t>(c.in);
    oem.nOutPaperSize = static_cast<int16_t>(c.out);
    EXPECT_EQ(CalcAutoZoom(d.desc, oem), c.expected) << c.in << " -> " << c.out;
  }
}

TEST(PaperGeometry, AutoZoomOfEmptyExtentsNeverDivides) {
  SmallDesc d;
  OEMDEV oem = Record(1, 0, 0);
  oem.nPaperSize = kPaperUserSize;  // a user size of zero
  oem.sizInUserDefPaperMM = {0, 0};
  oem.nOutPaperSize = 9;
  EXPECT_EQ(CalcAutoZoom(d.desc, oem), 100);
  d.rows[1].margins[0] = 1500;  // margins wider than the original
  d.rows[1].margins[2] = 1500;
  oem.nPaperSize = 8;
  EXPECT_EQ(CalcAutoZoom(d.desc, oem), 100);
  oem.nPaperSize = 9;  // and wider than the output
  oem.nOutPaperSize = 8;
  EXPECT_EQ(CalcAutoZoom(d.desc, oem), 100);
}

TEST(PaperGeometry, PaperIdKinds) {
  // A custom size is an entry of the custom paper list or a spooler form;
  // the user size and the model's papers are neither.
  struct Case {
    int id;
    bool entry, form, custom;
  };
  const Case cases[] = {
      {511, false, false, false}, {512, true, false, true},  {522, true, false, true},
      {523, false, false, false}, {0x1001, false, true, true}, {0x1FFF, false, true, true},
      {kPaperUserSize, false, false, false}, {9, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCustomPaperEntryId(c.id), c.entry) << c.id;
    EXPECT_EQ(IsServerFormId(c.id), c.form) << c.id;
    EXPECT_EQ(IsCustomPaperId(c.id), c.custom) << c.id;
  }
}

TEST(PaperGeometry, DoubleAndHalfPapers) {
  SmallDesc d;
  EXPECT_EQ(FindDoublePaperId(d.desc, 11), 9);
  EXPECT_EQ(FindDoublePaperId(d.desc, 8), 0);
  EXPECT_EQ(FindDoublePaperId(d.desc, 515), 515);
  EXPECT_EQ(ResolveOutPaperId(d.desc, 11, kOutDoubleSize), 9);
  EXPECT_EQ(ResolveOutPaperId(d.desc, 8, kOutDoubleSize), 8);
  EXPECT_EQ(ResolveOutPaperId(d.desc, 8, kOutSameAsOriginal), 8);

  OEMDEV oem = Record(1, 0, 0);
  oem.nPaperSize = 11;
  oem.nOutPaperSize = kOutDoubleSize;
  OEMSIZE32 size{};
  ASSERT_TRUE(GetOutPaperExtent(d.desc, oem, &size));
  EXPECT_EQ(size.cx, 2100);
  EXPECT_EQ(size.cy, 2970);

  PAPEREXTENT half{};
  EXPECT_TRUE(GetHalfSheetExtent(d.desc, 9, false, oem, &half));
  EXPECT_EQ(half.width, 1480);
  EXPECT_EQ(half.length, 2100);
  EXPECT_FALSE(GetHalfSheetExtent(d.desc, 8, false, oem, &half));               // A3 names no half paper
  EXPECT_FALSE(GetHalfSheetExtent(d.desc, kPaperUserSize, false, oem, &half));  // no user-size row

  // A two-page combination of A4 onto A4: each page is an A5, so A4 pages shrink.
  oem.nPaperSize = 9;
  oem.nOutPaperSize = 9;
  oem.bLayout = 1;
  EXPECT_EQ(CalcAutoZoom(d.desc, oem), 70);
}

}  // namespace
