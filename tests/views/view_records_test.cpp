// The texts and records the previews make: caption lines, the printer view's
// record byte for byte, the Summary cells, the view toggle's caption and the
// quality picture.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/sheet/views/caption_text.h"
#include "dproc/uni/sheet/views/prn_view_info.h"
#include "dproc/uni/quality/quality_pictures.h"
#include "dproc/uni/sheet/views/setting_view.h"
#include "dproc/uni/sheet/views/summary_cells.h"
#include "dproc/uni/sheet/views/summary_view.h"
#include "support/model_fixture.h"

namespace {

OEMDEV Zeroed() {
  OEMDEV o;
  std::memset(&o, 0, sizeof(o));
  return o;
}

// Widths of a fixed-pitch font: 6 pixels a character.
int Pitch6(const std::wstring& t) { return 6 * static_cast<int>(t.size()); }

}  // namespace

TEST(CaptionText, FormatDecimal) {
  struct Case {
    int value, divisor;
    const wchar_t* text;
  } cases[] = {{2100, 10, L"210"}, {2105, 10, L"210.5"}, {8500, 1000, L"8.5"}, {8270, 1000, L"8.27"},
               {5, 1000, L"0.005"}, {1169, 100, L"11.69"}, {7, 1, L"7"}, {-2105, 10, L"-210.5"}, {42, 0, L"42"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDecimalText(c.value, c.divisor), c.text) << c.value << "/" << c.divisor;
}

TEST(CaptionText, FitWithEllipsis) {
  std::wstring text = L"Letter Extra Transverse (241.3x322.3mm)";
  std::wstring fitted = FitTextWithEllipsis(text, Pitch6(text), 120, Pitch6);
  EXPECT_EQ(fitted, L"Letter Extra Tran...");
  EXPECT_LE(Pitch6(fitted), 120);
  // Nothing fits, a width of zero, an empty text: the full stops alone, never a negative cut.
  EXPECT_EQ(FitTextWithEllipsis(text, Pitch6(text), 10, Pitch6), L"...");
  EXPECT_EQ(FitTextWithEllipsis(text, 0, 120, Pitch6), L"Letter Extra Tran...");
  EXPECT_EQ(FitTextWithEllipsis(L"", 0, 120, Pitch6), L"...");
  EXPECT_EQ(FitTextWithEllipsis(text, Pitch6(text), -50, Pitch6), L"...");
}

TEST(CaptionText, CustomPaperInMillimetresAndInches) {
  PAPERENTRY custom{};
  custom.paperId = 512;
  custom.row.head.value = 512;
  wcscpy(custom.row.name, L"Wide form");
  custom.width = 2105, custom.length = 2970;
  PAPERLISTS lists{&custom, 1, &custom, 1};
  OEMDEV o = Zeroed();
  o.nPaperSize = 512, o.nOutPaperSize = 356, o.nCopies = 3;
  DEVDESC desc{};
  desc.UserPaperWidthMin = 2105, desc.UserPaperWidthMax = 4320;
  desc.UserPaperLengthMin = 1480, desc.UserPaperLengthMax = 12000;
  CAPTIONLINES mm = BuildCaptionLines(desc, lists, o);
  EXPECT_EQ(mm.original, L"Wide form (210.5x297mm)");
  EXPECT_EQ(mm.output, mm.original);
  EXPECT_EQ(mm.copies, L"x3");
  // In inches with thousandths the width at the model's minimum rounds up:
  // 2105 x 1000 / 254 = 8287.4 gives 8.288; the length rounds to nearest.
  custom.unit = 1;
  desc.PaperFigureMFP = 1;
  CAPTIONLINES inch = BuildCaptionLines(desc, lists, o);
  EXPECT_EQ(inch.original, L"Wide form (8.288x11.693\")");
  desc.PaperFigureMFP = 0;
  EXPECT_EQ(BuildCaptionLines(desc, lists, o).original, L"Wide form (8.29x11.69\")");
  // A paper the lists lack leaves its line without a name.
  o.nPaperSize = 515;
  EXPECT_EQ(BuildCaptionLines(desc, lists, o).original.rfind(L" (", 0), 0u);
}

TEST(CaptionText, ModelPapersByName) {
  ModelFixture model;
  OEMDEV o = model.DefaultRecord();
  PAPERENTRY entry{};
  PAPERLISTS lists{&entry, 1, &entry, 1};
  o.nPaperSize = 9, o.nOutPaperSize = 356;  // A4, same as the original
  CAPTIONLINES lines = BuildCaptionLines(*model.desc(), lists, o);
  EXPECT_FALSE(lines.original.empty());
  EXPECT_EQ(lines.output, lines.original);
  // The user size shows its millimetre extent from the record.
  o.nPaperSize = 256, o.byUnitInUserDefPaper = 0;
  o.sizInUserDefPaperMM = {1820, 2570};
  lines = BuildCaptionLines(*model.desc(), lists, o);
  EXPECT_NE(lines.original.find(L"(182x257mm)"), std::wstring::npos) << std::string(lines.original.begin(), lines.original.end());

  // A5 printed on A4: the line under the arrow names the output paper, though
  // the output list's first row ("same as the original") has no size text.
  o.nPaperSize = 11, o.nOutPaperSize = 9;
  lines = BuildCaptionLines(*model.desc(), lists, o);
  EXPECT_EQ(lines.output, L"210 x 297 mm");
  EXPECT_NE(lines.output, lines.original);
}

TEST(PrnViewInfo, ByteForByte) {
  DEVOPTION option{};
  auto* list = reinterpret_cast<const DEVOPTITEM*>(uintptr_t{0x1122334455667788});
  INTRAYROW trays[3]{};
  strcpy(trays[0].head.keyword, "InTrayAuto"), trays[0].head.value = 7;
  strcpy(trays[1].head.keyword, "Tray2"), trays[1].head.value = 260;
  DEVDESC desc{};
  desc.InTrayRows = trays;
  OEMDEV o = Zeroed();
  o.nDefaultSource = 7, o.nOutBin = 273, o.bCenterStapleFold = 1, o.bFolding = 1, o.nFoldingMode = 5;
  SESSIONWORK work{};
  work.viewHold.inTray = {1, 260};  // a tray change waits for its answer: the old tray is shown
  PRNVIEWINFO r;
  std::memset(&r, 0, sizeof(r));
  FillPrnViewInfo(true, desc, list, &option, &o, &work.viewHold, &r);
  uint8_t expected[117] = {};
  expected[0] = 1;
  uint64_t l = 0x1122334455667788, d = reinterpret_cast<uintptr_t>(&option);
  std::memcpy(expected + 1, &l, 8);
  std::memcpy(expected + 9, &d, 8);
  std::memcpy(expected + 17, "Tray2", 5);
  expected[49 + 4 * 5] = 1;  // 273 is the sixth slot
  expected[97] = 1;
  expected[113] = 1;
  EXPECT_EQ(std::memcmp(&r, expected, 117), 0);
  // A printer page passes the pointers only; without device options nothing at all.
  std::memset(&r, 0, sizeof(r));
  FillPrnViewInfo(false, desc, list, &option, &o, nullptr, &r);
  EXPECT_EQ(r.documentPage, 0);
  EXPECT_EQ(r.inTray[0], 0);
  EXPECT_EQ(r.centreStaple, 0);
  PRNVIEWINFO empty;
  std::memset(&empty, 0, sizeof(empty));
  FillPrnViewInfo(true, desc, list, nullptr, &o, nullptr, &empty);
  uint8_t zero[117] = {};
  EXPECT_EQ(std::memcmp(&empty, zero, 117), 0);
  // A bin outside the list and a fold mode other than 3 and 5 set nothing.
  o.nOutBin = 999, o.nFoldingMode = 4;
  std::memset(&r, 0, sizeof(r));
  FillPrnViewInfo(true, desc, list, &option, &o, nullptr, &r);
  for (int32_t slot : r.outTrayFlags) EXPECT_EQ(slot, 0);
  EXPECT_EQ(r.fold3 + r.fold5, 0);
  EXPECT_EQ(std::string(r.inTray), "InTrayAuto");
}

TEST(SummaryCells, CellsAndCodes) {
  DEVDESC desc{};
  for (DevSwitch s : {DevSwitch::ImageShift, DevSwitch::Folding, DevSwitch::CenterStaple, DevSwitch::Trim,
                      DevSwitch::OHP_Interleave, DevSwitch::Tandem})
    desc.Switch[static_cast<size_t>(s)] = 1;
  VIEWFACTS f{};
  f.desc = &desc;
  f.realSession = true;
  OEMDEV o = Zeroed();
  o.nOutputMethod = 3, o.bTandem = 1, o.bImgShift = 1, o.bFolding = 1, o.nFoldingMode = 15, o.bTrim = 1;
  o.bCenterStapleFold = 1, o.bFrontCover = 1, o.nFrontCoverMode = 2, o.bBackCover = 1, o.nBackCoverMode = 5;
  o.bOHP = 1, o.nOHPMode = 2, o.bWmk = 1, o.WmkInfo.bBkGrnd = 1, o.nColorMode = 1, o.nColorMatch = 7;
  std::vector<SUMMARYCELL> cells = PlanSummaryCells(f, o, nullptr, nullptr);
  struct Want {
    int row, column;
    std::vector<ICONLAYER> layers;
    std::vector<int> codes;
  } want[] = {
      {0, 0, {{813, 814}, {803, 804}, {811, 812}}, {4, 7}},
      {0, 1, {{819, 820}}, {21}},
      {0, 4, {{855, 856}}, {65, 81, 91}},
      {1, 0, {{869, 870}, {873, 874}, {879, 880}}, {106, 110}},
      {1, 2, {{900, 898}}, {132}},
      {1, 3, {{909, 906}}, {151}},
      {2, 0, {{930, 931}}, {187}},
  };
  ASSERT_EQ(cells.size(), std::size(want));
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].row, want[i].row) << i;
    EXPECT_EQ(cells[i].column, want[i].column) << i;
    EXPECT_EQ(cells[i].layers, want[i].layers) << i;
    EXPECT_EQ(cells[i].codes, want[i].codes) << i;
  }
  // Driver booklet on a real session: the no-watermark icons in the overlay and watermark cells.
  desc.Switch[static_cast<size_t>(DevSwitch::BookletPrint)] = 1;
  o.nDuplex = 3;
  cells = PlanSummaryCells(f, o, nullptr, nullptr);
  EXPECT_EQ(cells[5].layers[0].image, 907);
  desc.Switch[static_cast<size_t>(DevSwitch::Overlay)] = 1;
  cells = PlanSummaryCells(f, o, nullptr, nullptr);
  EXPECT_EQ(cells[5].layers[0].image, 11112);
  EXPECT_EQ(cells[5].codes, std::vector<int>{220});
  o.nDuplex = 1, o.bOverlay = 1;
  cells = PlanSummaryCells(f, o, nullptr, nullptr);
  EXPECT_EQ(cells[5].layers[0].image, 11120);  // watermark and overlay
  EXPECT_EQ(cells[5].codes, std::vector<int>{225});
}

TEST(SummaryCells, IconsShrinkToNarrowCells) {
  RECT item{0, 0, 100, 60};
  RECT cell = SummaryCellRect(item, 1, 4);
  EXPECT_EQ(cell.left, 3 + 4 * 18);
  EXPECT_EQ(cell.top, 3 + 18);
  // 39x34 in an 18x18 cell: scaled by 18/39 and centred, proportions kept.
  RECT drawn = FitIconInCell(cell, SIZE{39, 34});
  EXPECT_EQ(drawn.right - drawn.left, 18);
  EXPECT_EQ(drawn.bottom - drawn.top, 15);
  EXPECT_EQ(drawn.top, cell.top + 1);
  // A cell large enough keeps the icon's size at its top-left corner.
  RECT big = FitIconInCell(RECT{10, 10, 60, 60}, SIZE{39, 34});
  EXPECT_EQ(big.left, 10);
  EXPECT_EQ(big.right, 49);
}

TEST(ViewToggle, CaptionNamesTheViewAPressShows) {
  DISPSTRTBL table[5]{};
  table[0].ids[0] = 1130, wcscpy(table[0].text, L"Printer View"), strcpy(table[0].key, "ViewPrinter");
  table[1].ids[0] = 1130, wcscpy(table[1].text, L"Paper View"), strcpy(table[1].key, "ViewPaper");
  table[2].ids[0] = 1131, wcscpy(table[2].text, L"Other"), strcpy(table[2].key, "ViewQuality");
  table[3].ids[0] = 1130, wcscpy(table[3].text, L"Quality View"), strcpy(table[3].key, "ViewQuality");
  EXPECT_STREQ(FindViewToggleText(table, 5, 100, FALSE), L"Printer View");
  EXPECT_STREQ(FindViewToggleText(table, 5, 100, TRUE), L"Paper View");
  EXPECT_STREQ(FindViewToggleText(table, 5, 2531, TRUE), L"Quality View");
  EXPECT_STREQ(FindViewToggleText(table, 5, 196, TRUE), L"Quality View");
  strcpy(table[1].key, "viewpaper");  // compared with case
  EXPECT_EQ(FindViewToggleText(table, 5, 100, TRUE), nullptr);
  EXPECT_EQ(FindViewToggleText(table, 2, 105, TRUE), nullptr);  // never read past the rows given
}

TEST(QualityPicture, IndexPairsAndPalettes) {
  struct Case {
    int match, colourMode, image;
  } cases[] = {{0, 0, 369}, {2, 0, 387}, {3, 2, 391}, {4, 0, 381}, {7, 1, 371}, {9, 1, 1084}, {99, 1, 371}};
  for (const Case& c : cases) {
    OEMDEV o = Zeroed();
    o.nColorMatch = static_cast<uint8_t>(c.match), o.nColorMode = static_cast<uint8_t>(c.colourMode);
    EXPECT_EQ(QualityPicture(o).image, c.image) << c.match;
  }
  EXPECT_EQ(TwoColorReferencePicture(1).image, 395);
  EXPECT_EQ(QualityTwoColorMarkOrigin(RECT{0, 0, 200, 180}, 6, 135).y, 90 - 67 + 17);
  // The palette is sized by biClrUsed and never read past the resource.
  std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + 3 * 4 + 8);
  auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  h->biSize = sizeof(BITMAPINFOHEADER), h->biWidth = 2, h->biHeight = 2, h->biBitCount = 8, h->biClrUsed = 3;
  EXPECT_EQ(DibColourTableBytes(*h), 12u);
  HPALETTE palette = CreateResourceDibPalette(h, dib.size());
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
  DeleteObject(palette);
  h->biClrUsed = 0;  // a full 256-entry table does not fit in this resource
  EXPECT_EQ(CreateResourceDibPalette(h, dib.size()), nullptr);
  h->biClrUsed = 5000;
  EXPECT_EQ(DibColourTableBytes(*h), 1024u);
  std::vector<uint8_t> big(sizeof(BITMAPINFOHEADER) + 1024 + 8);
  std::memcpy(big.data(), h, sizeof(BITMAPINFOHEADER));
  EXPECT_EQ(CreateResourceDibPalette(reinterpret_cast<BITMAPINFOHEADER*>(big.data()), big.size()), nullptr);
}
