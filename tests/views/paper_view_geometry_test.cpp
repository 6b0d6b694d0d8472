// The paper view's layers as the geometry plans them, recorded blit by blit
// against the picture sizes the drawing places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dproc/uni/sheet/views/finishing_marks.h"
#include "dproc/uni/sheet/views/page_labels.h"
#include "dproc/uni/sheet/views/paper_view_plan.h"
#include "dproc/uni/sheet/views/view_hold.h"
#include "dproc/uni/sheet/views/watermark_grid.h"
#include "views/view_sizes.h"

namespace {

constexpr RECT kItem{0, 0, 210, 220};

OEMDEV Record() {
  static OEMDEV base = [] {
    OEMDEV o;
    std::memset(&o, 0, sizeof(o));
    o.nOrientation = 1;
    o.nPaperSize = 9;
    o.sizPaper = {2100, 2970};
    o.nDuplex = 1;
    o.bScaleAuto = 1;
    o.nScale = 100;
    o.nBinding = 15;
    return o;
  }();
  return base;
}

VIEWFACTS Facts(const OEMDEV& o) {
  VIEWFACTS f{};
  f.autoZoom = 100;
  f.bindingEdge = o.nBinding == 14 ? 15 : o.nBinding;
  f.autoBindingEdge = 15;
  return f;
}

PAPERVIEWPLAN Plan(const OEMDEV& o, const VIEWFACTS& f) { return PlanPaperView(f, o, kItem, TestPictureSize); }
PAPERVIEWPLAN Plan(const OEMDEV& o) { return Plan(o, Facts(o)); }

const BLIT* Find(const PAPERVIEWPLAN& p, int image) {
  auto it = std::find_if(p.blits.begin(), p.blits.end(), [image](const BLIT& b) { return b.image == image; });
  return it == p.blits.end() ? nullptr : &*it;
}

bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

}  // namespace

TEST(PaperView, LayersOfAPlainPortraitSheet) {
  OEMDEV o = Record();
  PAPERVIEWPLAN p = Plan(o);
  ASSERT_GE(p.blits.size(), 3u);
  // Background tiled over the inner area, then the paper, then the content.
  EXPECT_EQ(p.blits[0], (BLIT{BlitOp::Tile, 204, 0, 2, 2, RECT{2, 2, 208, 218}}));
  // Paper 93x121 placed below the caption band: x = 2 + (206 + 4 - 93 - 0)/2, y = 2 + 27 + (216 + 4 - 121 - 27)/2.
  EXPECT_EQ(p.blits[1], (BLIT{BlitOp::Masked, 213, 214, 60, 65, {}}));
  EXPECT_EQ(p.landscape, 0);
  EXPECT_EQ(p.page.right - p.page.left, 89);
  EXPECT_EQ(p.page.bottom - p.page.top, 117);
  const BLIT& content = p.blits[2];
  EXPECT_EQ(content.op, BlitOp::Copy);
  EXPECT_EQ(content.image, 217);  // colour, 1-up, portrait, zoom automatic
  EXPECT_TRUE(Within(RECT{content.x, content.y, content.x + 65, content.y + 93}, p.page));
  // One label, page 1, 1 pixel above the bottom of the frame's cell.
  const BLIT* label = Find(p, 307);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->y, p.cells.bottom - 13 - 1);
}

// A preview shorter than the one the pictures are drawn at (the page's, 117
// by 121 dialog units) still shows the sheet below the caption's three lines.
TEST(PaperView, TheSheetNeverStartsWithinTheCaption) {
  OEMDEV o = Record();
  const VIEWFACTS f = Facts(o);
  struct Case {
    RECT item;
    int caption;
  } cases[] = {{kItem, 49}, {RECT{0, 0, 205, 169}, 49}, {RECT{0, 0, 205, 197}, 49}, {RECT{0, 0, 256, 211}, 61}};
  for (const Case& c : cases) {
    PAPERVIEWPLAN p = PlanPaperView(f, o, c.item, TestPictureSize, c.caption);
    EXPECT_GE(p.paper.top, p.inner.top + c.caption) << c.item.bottom;
  }
  // Where the centred sheet clears the caption, it stays centred.
  EXPECT_EQ(PlanPaperView(f, o, kItem, TestPictureSize, 49).paper.top, Plan(o).paper.top);
}

TEST(PaperView, PaperStepByOrientationNupAndCombination) {
  struct Case {
    int orientation, nup, layout, mode, duplex;
    bool square;
    int image, landscape;
  } cases[] = {
      {1, 0, 0, 0, 1, false, 213, 0},  {2, 0, 0, 0, 1, false, 215, 1},  {1, 1, 0, 0, 1, false, 215, 1},
      {2, 1, 0, 0, 1, false, 213, 0},  {1, 3, 0, 0, 1, false, 215, 1},  {1, 2, 0, 0, 1, false, 213, 0},
      {1, 0, 1, 0, 1, false, 215, 1},  {1, 0, 1, 6, 1, false, 213, 0},  {2, 0, 0, 0, 1, true, 213, 0},
      {1, 0, 0, 0, 3, false, 215, 1},  {2, 0, 0, 0, 3, false, 213, 0},  {3, 0, 0, 0, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.nOrientation = static_cast<uint8_t>(c.orientation);
    o.bNup = c.nup != 0, o.nNup = static_cast<uint8_t>(c.nup);
    o.bLayout = static_cast<uint8_t>(c.layout), o.nLayoutMode = static_cast<uint8_t>(c.mode);
    o.nDuplex = static_cast<uint8_t>(c.duplex);
    if (c.square) o.sizPaper = {2000, 2000};
    PAPERCHOICE paper = ChoosePaper(Facts(o), o);
    EXPECT_EQ(paper.image, c.image) << c.orientation << " n" << c.nup << " layout" << c.layout << " duplex" << c.duplex;
    EXPECT_EQ(paper.landscape, c.landscape) << c.orientation << " n" << c.nup;
  }
  // On NT 4.0 a square paper keeps its landscape orientation.
  OEMDEV o = Record();
  o.nOrientation = 2, o.sizPaper = {2000, 2000};
  VIEWFACTS nt4 = Facts(o);
  nt4.nt4 = true;
  EXPECT_EQ(ChoosePaper(nt4, o).image, 215);
}

TEST(PaperView, PosterAndAdhesiveBindingPapers) {
  struct Case {
    int orientation, poster, marginLine, musen, binding, image, mask;
  } cases[] = {
      {1, 7, 1, 0, 15, 536, 535},   {2, 9, 1, 0, 15, 534, 533},   {1, 8, 0, 0, 15, 9985, 9984},
      {2, 7, 0, 0, 15, 9977, 9976}, {2, 0, 0, 1, 11, 9968, 9969}, {2, 0, 0, 1, 9, 0, 0},
      {1, 0, 0, 1, 16, 9974, 9975}, {1, 0, 0, 1, 10, 9972, 9973}, {1, 0, 0, 1, 8, 0, 0},
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.nOrientation = static_cast<uint8_t>(c.orientation);
    if (c.poster) o.bNup = 1, o.nNup = static_cast<uint8_t>(c.poster);
    o.nPosterMarginLine = static_cast<uint8_t>(c.marginLine);
    o.bMusenToji = static_cast<uint8_t>(c.musen), o.nBinding = static_cast<uint8_t>(c.binding);
    PAPERCHOICE paper = ChoosePaper(Facts(o), o);
    EXPECT_EQ(paper.image, c.image) << c.poster << "/" << c.binding;
    EXPECT_EQ(paper.mask, c.mask) << c.poster << "/" << c.binding;
  }
  // Poster content is drawn with SRCAND so the tiles' cut lines show through.
  OEMDEV o = Record();
  o.bNup = 1, o.nNup = 8;
  PAPERVIEWPLAN p = Plan(o);
  const BLIT* content = Find(p, 217);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->op, BlitOp::And);
  // Without a paper bitmap, P and G stay empty and nothing is placed on them.
  OEMDEV none = Record();
  none.bMusenToji = 1, none.nBinding = 8;
  PAPERVIEWPLAN q = Plan(none);
  EXPECT_EQ(q.paper.right - q.paper.left, 0);
}

TEST(PaperView, ContentPictureByRowAndZoomColumn) {
  struct Case {
    int colourMode, nup, layout, mode, duplex, scaleAuto, scale, landscape, id;
  } cases[] = {
      {0, 0, 0, 0, 1, 1, 100, 1, 219}, {0, 0, 0, 0, 1, 0, 90, 1, 231},  {0, 0, 0, 0, 1, 0, 150, 0, 246},
      {1, 2, 0, 0, 1, 1, 100, 0, 264}, {1, 5, 0, 0, 1, 0, 50, 1, 281},  {0, 6, 0, 0, 1, 1, 100, 1, 219},
      {0, 1, 1, 0, 1, 1, 100, 1, 551 + 18}, {0, 0, 1, 2, 1, 1, 100, 1, 551 + 6},
      {0, 0, 1, 5, 1, 0, 90, 0, 551 + 15 + 2}, {1, 3, 1, 3, 1, 1, 100, 1, 659 + 54 + 9},
      {0, 0, 0, 0, 3, 1, 100, 0, 554}, {0, 0, 1, 2, 1, 1, 100, 0, 217},
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.nColorMode = static_cast<uint8_t>(c.colourMode);
    o.bNup = c.nup != 0, o.nNup = static_cast<uint8_t>(c.nup);
    o.bLayout = static_cast<uint8_t>(c.layout), o.nLayoutMode = static_cast<uint8_t>(c.mode);
    o.nDuplex = static_cast<uint8_t>(c.duplex);
    o.bScaleAuto = static_cast<uint8_t>(c.scaleAuto), o.nScale = static_cast<int16_t>(c.scale);
    EXPECT_EQ(ContentPictureId(Facts(o), o, c.landscape), c.id) << "n" << c.nup << " mode" << c.mode;
  }
}

TEST(PaperView, TwoColourMarkOnlyForKnownSelections) {
  for (int selection : {-1, 0, 5, 6, 200}) {
    OEMDEV o = Record();
    o.nColorMode = 2;
    o.nSelectTwoColors = static_cast<uint8_t>(selection);
    PAPERVIEWPLAN p = Plan(o);
    bool drawn = std::any_of(p.blits.begin(), p.blits.end(), [](const BLIT& b) { return b.image >= 9956 && b.image <= 9967; });
    bool known = static_cast<uint8_t>(selection) <= 5;
    EXPECT_EQ(drawn, known) << selection;
  }
  OEMDEV o = Record();
  o.nColorMode = 2, o.nSelectTwoColors = 1;
  const BLIT* mark = Find(Plan(o), 9964);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->mask, 9965);
  EXPECT_EQ(mark->x, 15);
  EXPECT_EQ(mark->y, 2 + 27 + (216 + 4 - 27) / 2);
}

TEST(PaperView, TwoUpOnPortraitIsLandscapeWithHalvesSideBySide) {
  OEMDEV o = Record();
  o.bNup = 1, o.nNup = 1;
  for (int layout : {0, 3}) {
    o.nPageLayout = static_cast<uint8_t>(layout);
    PAPERVIEWPLAN p = Plan(o);
    ASSERT_NE(Find(p, 215), nullptr);
    std::vector<LABELCELL> cells = PageLabelCells(Facts(o), o, 95, 67, 1);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].cell.right, 47);
    EXPECT_EQ(cells[1].cell.left, 47);
    EXPECT_EQ(cells[0].cell.bottom, 67);
    if (layout == 3) EXPECT_EQ(cells[0].label.number * 10 + cells[1].label.number, 21);
    else EXPECT_EQ(cells[0].label.number * 10 + cells[1].label.number, 12);
  }
}

TEST(PaperView, PlainLabelOrders) {
  struct Case {
    int nup, layout, landscape;
    std::vector<int> numbers;
  } cases[] = {
      {2, 4, 1, {1, 2, 3, 4}}, {2, 5, 1, {1, 3, 2, 4}}, {2, 6, 0, {2, 1, 4, 3}}, {2, 7, 0, {3, 1, 4, 2}},
      {2, 1, 0, {}},           {3, 4, 1, {1, 3, 4, 6}}, {3, 4, 0, {1, 2, 5, 6}}, {3, 7, 0, {4, 1, 6, 3}},
      {4, 6, 1, {3, 1, 9, 7}}, {5, 5, 0, {1, 13, 4, 16}}, {5, 8, 0, {}},       {1, 1, 0, {1, 2}},
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.bNup = 1, o.nNup = static_cast<uint8_t>(c.nup), o.nPageLayout = static_cast<uint8_t>(c.layout);
    std::vector<int> got;
    for (const LABELCELL& l : PageLabelCells(Facts(o), o, 120, 90, c.landscape)) got.push_back(l.label.number);
    EXPECT_EQ(got, c.numbers) << "n" << c.nup << " order" << c.layout << " L" << c.landscape;
  }
  // 16-up corners of a 4x4 grid.
  OEMDEV o = Record();
  o.bNup = 1, o.nNup = 5, o.nPageLayout = 4;
  std::vector<LABELCELL> cells = PageLabelCells(Facts(o), o, 120, 90, 0);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[3].cell.left, 90);
  EXPECT_EQ(cells[3].cell.top, 67);
}

TEST(PaperView, SixUpCombinationClassTwoNumbersFromTheLastPage) {
  OEMDEV o = Record();
  o.nOrientation = 2;
  o.bNup = 1, o.nNup = 3, o.nPageLayout = 4;
  o.bLayout = 1, o.nLayoutMode = 2;
  std::vector<LABELCELL> cells = PageLabelCells(Facts(o), o, 99, 71, 1);
  ASSERT_EQ(cells.size(), 8u);
  const PAGELABEL first[4] = {{true, 5}, {true, 4}, {true, 1}, {true, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cells[i].label, first[i]) << i;
    EXPECT_EQ(cells[i].place, LabelPlace::Top) << i;
    EXPECT_LT(cells[i].cell.right, 50) << i;  // the left half-sheet
  }
  const int second[4] = {1, 2, 5, 6};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cells[4 + i].label, (PAGELABEL{false, second[i]})) << i;
    EXPECT_EQ(cells[4 + i].place, LabelPlace::Bottom) << i;
  }
  // The labels have pictures: N-5 is 519, N is 509.
  EXPECT_EQ(PageLabelImage(first[0]), 519);
  EXPECT_EQ(PageLabelImage(first[3]), 509);
  EXPECT_EQ(PageLabelImage(PAGELABEL{false, 14}), 0);  // a number without a picture draws nothing
}

TEST(PaperView, CombinationAndBookletLabels) {
  struct Case {
    int nup, layout, mode, duplex, landscape;
    std::vector<int> numbers;  // last-page labels as -(k + 1)
  } cases[] = {
      {0, 0, 0, 1, 1, {1, 2}},          // class 0: the second sheet continues
      {0, 0, 1, 1, 1, {1, 1}},          // class 1: both sheets the same page
      {0, 0, 3, 1, 1, {1, -1}},         // class 3: the second sheet is the last page
      {1, 2, 0, 1, 1, {1, 2, 3, 4}},    // 2-up pairs in class 0
      {1, 3, 1, 1, 1, {2, 1, 2, 1}},    // reversed pairs
      {1, 0, 0, 1, 1, {}},              // declines: falls back to plain labels of n 1 below
      {0, 0, 4, 1, 1, {}},              // mode 4 on a landscape sheet: combination does not apply
      {1, 1, 0, 3, 0, {-1, -2, 2, 1}},  // booklet reverses for order 1; its back cover ends the document
      {0, 0, 0, 3, 1, {-1, 1}},         // booklet: the last page on the back cover, page 1 on the front
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.bNup = c.nup != 0, o.nNup = static_cast<uint8_t>(c.nup), o.nPageLayout = static_cast<uint8_t>(c.layout);
    o.bLayout = c.duplex == 3 ? 0 : 1, o.nLayoutMode = static_cast<uint8_t>(c.mode);
    o.nDuplex = static_cast<uint8_t>(c.duplex);
    std::vector<int> got;
    for (const LABELCELL& l : PageLabelCells(Facts(o), o, 100, 70, c.landscape))
      got.push_back(l.label.fromLast ? -(l.label.number + 1) : l.label.number);
    if (c.numbers.empty()) {
      EXPECT_LE(got.size(), 2u) << "n" << c.nup << " mode" << c.mode;  // the plain labels
    } else {
      EXPECT_EQ(got, c.numbers) << "n" << c.nup << " order" << c.layout << " mode" << c.mode;
    }
  }
}

// A booklet's sheet never shows page 1 twice: the outer face carries the
// last page on its back cover half and page 1 on its front cover half,
// swapped for a booklet bound on the right or at the bottom; no label moves
// to the top of its cell.
TEST(PaperView, BookletSheetsShowTheirFirstAndLastPage) {
  DEVDESC bookletModel{};
  bookletModel.Switch[static_cast<size_t>(DevSwitch::BookletPrint)] = 1;
  struct Case {
    bool driverBooklet;
    int order, binding, landscape;
    bool lastFirst;  // the sheet's first half shows the last page
  } cases[] = {{true, 1, 15, 1, true},  {true, 2, 15, 1, false}, {true, 3, 15, 0, true},
               {true, 4, 15, 0, false}, {false, 1, 15, 1, true}, {false, 1, 16, 1, false}};
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.nDuplex = 3;
    o.nBookletOrder = static_cast<uint8_t>(c.order);
    o.nBinding = static_cast<uint8_t>(c.binding);
    VIEWFACTS facts = Facts(o);
    if (c.driverBooklet) facts.desc = &bookletModel;
    std::vector<LABELCELL> cells = PageLabelCells(facts, o, 100, 70, c.landscape);
    ASSERT_EQ(cells.size(), 2u) << c.order;
    const PAGELABEL last{true, 0}, first{false, 1};
    EXPECT_EQ(cells[0].label, c.lastFirst ? last : first) << c.order << " " << c.binding;
    EXPECT_EQ(cells[1].label, c.lastFirst ? first : last) << c.order << " " << c.binding;
    for (const LABELCELL& cell : cells) EXPECT_EQ(cell.place, LabelPlace::Bottom) << c.order;
    EXPECT_NE(PageLabelImage(cells[0].label), PageLabelImage(cells[1].label));
  }
}

TEST(PaperView, FrameAndBordersOfNup) {
  OEMDEV o = Record();
  o.bNup = 1, o.nNup = 2, o.bNupBorder_ui = 1, o.bPageBorder = 1;
  PAPERVIEWPLAN p = Plan(o);
  const BLIT* frame = Find(p, 296);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->op, BlitOp::And);
  EXPECT_EQ(frame->x, p.cells.left);
  ASSERT_NE(Find(p, 300), nullptr);  // 4-up border lines, portrait sheet
  // Without the page border only the border lines; K is computed all the same.
  o.bPageBorder = 0;
  PAPERVIEWPLAN q = Plan(o);
  EXPECT_EQ(Find(q, 296), nullptr);
  EXPECT_EQ(q.cells.right - q.cells.left, 67);
  // 2-up border of a landscape sheet starts at the page's horizontal centre.
  OEMDEV two = Record();
  two.bNup = 1, two.nNup = 1, two.bNupBorder_ui = 1;
  PAPERVIEWPLAN t = Plan(two);
  const BLIT* border = Find(t, 297);
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->x, t.page.left + (t.page.right - t.page.left) / 2);
}

TEST(PaperView, OverlayMark) {
  OEMDEV o = Record();
  o.bOverlay = 1;
  const BLIT* mark = Find(Plan(o), 332);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->op, BlitOp::And);
  // Booklet, not made by the driver, landscape sheet bound right: moved left by a quarter page less 4.
  o.nDuplex = 3, o.nBinding = 16;
  PAPERVIEWPLAN p = Plan(o);
  const BLIT* booklet = Find(p, 11020);
  ASSERT_NE(booklet, nullptr);
  EXPECT_EQ(booklet->mask, 11021);
  int gw = p.page.right - p.page.left;
  EXPECT_EQ(booklet->x, CentreIn(p.page, SIZE{60, 91}).x + 4 - gw / 4);
}

TEST(PaperView, BindingPunchAndStapleMarks) {
  struct Case {
    int binding, staple, stapleMode, punch, punchNum, orientation;
    std::vector<int> images;
  } cases[] = {
      {15, 0, 0, 0, 0, 1, {437}},             // left edge of a portrait sheet
      {16, 1, 1, 0, 0, 1, {437, 9994}},       // right edge, one staple at the top right
      {17, 1, 2, 0, 0, 2, {433, 9996}},       // top edge of a landscape sheet, two staples
      {15, 0, 0, 1, 2, 1, {437, 10014}},      // two holes on the side
      {17, 0, 0, 1, 9, 1, {441, 10024}},      // top rule, value 9 adds 4
      {17, 0, 0, 1, 5, 1, {441}},             // a side value on the top rule draws nothing
      {15, 1, 8, 0, 0, 1, {437, 10002}},      // saddle mode: staples across the middle
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.nBinding = static_cast<uint8_t>(c.binding);
    o.bStaple = static_cast<uint8_t>(c.staple), o.nStapleMode = static_cast<uint8_t>(c.stapleMode);
    o.bPunch = static_cast<uint8_t>(c.punch), o.nPunchNum = static_cast<uint8_t>(c.punchNum);
    o.nOrientation = static_cast<uint8_t>(c.orientation);
    VIEWFACTS f = Facts(o);
    PAPERVIEWPLAN p = Plan(o, f);
    BlitList marks;
    PlanBindingMarks(f, o, p, TestPictureSize, marks);
    PlanPunchMarks(f, o, p, TestPictureSize, marks);
    PlanStapleMarks(f, o, p, TestPictureSize, marks);
    std::vector<int> got;
    for (const BLIT& b : marks) got.push_back(b.image);
    EXPECT_EQ(got, c.images) << "binding " << c.binding;
    for (const BLIT& b : marks) {
      POINT corner{b.x, b.y};
      EXPECT_TRUE(PtInRect(&p.page, corner)) << b.image;
    }
  }
  // A staple at the right edge sits flush with G less one pixel.
  OEMDEV o = Record();
  o.nBinding = 16, o.bStaple = 1, o.nStapleMode = 1;
  PAPERVIEWPLAN p = Plan(o);
  const BLIT* staple = Find(p, 9994);
  ASSERT_NE(staple, nullptr);
  EXPECT_EQ(staple->x, p.page.right - 1 - 21);
  EXPECT_EQ(staple->y, p.page.top + 1);
  // With adhesive binding no binding, punch or staple marks.
  o.bMusenToji = 1, o.bPunch = 1, o.nPunchNum = 1;
  BlitList marks;
  PAPERVIEWPLAN q = Plan(o);
  PlanBindingMarks(Facts(o), o, q, TestPictureSize, marks);
  PlanPunchMarks(Facts(o), o, q, TestPictureSize, marks);
  PlanStapleMarks(Facts(o), o, q, TestPictureSize, marks);
  EXPECT_TRUE(marks.empty());
}

TEST(PaperView, DoubleSidedMarks) {
  struct Case {
    int binding, colourMode, orientation, image;
  } cases[] = {
      {15, 0, 1, 425}, {16, 0, 1, 423}, {17, 0, 1, 429}, {15, 0, 2, 417},
      {16, 1, 2, 11000}, {10, 1, 1, 11008}, {14, 0, 1, 425}, {9, 0, 1, 0},
  };
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.nDuplex = 2, o.nBinding = static_cast<uint8_t>(c.binding);
    o.nColorMode = static_cast<uint8_t>(c.colourMode), o.nOrientation = static_cast<uint8_t>(c.orientation);
    VIEWFACTS f = Facts(o);
    PAPERVIEWPLAN p = Plan(o, f);
    BlitList marks;
    PlanDuplexMarks(f, o, p, TestPictureSize, marks);
    if (c.image == 0) {
      EXPECT_TRUE(marks.empty()) << c.binding;
      continue;
    }
    ASSERT_EQ(marks.size(), 1u) << c.binding;
    EXPECT_EQ(marks[0].image, c.image) << c.binding;
  }
}

TEST(PaperView, BookletSpineStaplesAndFinishingIcon) {
  OEMDEV o = Record();
  o.nDuplex = 3, o.bStaple = 1, o.bFolding = 1;
  VIEWFACTS f = Facts(o);
  PAPERVIEWPLAN p = Plan(o, f);
  ASSERT_EQ(p.landscape, 1);
  const BLIT* spine = Find(p, 11012);
  ASSERT_NE(spine, nullptr);
  EXPECT_EQ(spine->x, p.paper.left);
  EXPECT_EQ(spine->y, p.paper.top - 2);
  ASSERT_NE(Find(p, 10004), nullptr);  // centre staples, moved 4 left
  const BLIT* icon = Find(p, 11032 + 6);  // stapled and folded
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->x, 5);
  EXPECT_EQ(icon->y, p.paper.top);
  EXPECT_NE(Find(p, 11063), nullptr);  // binding margin without bBinding
  // The driver's own booklet, right to left: spine at the middle, staples moved right.
  DEVDESC desc{};
  desc.Switch[static_cast<size_t>(DevSwitch::BookletPrint)] = 1;
  f.desc = &desc;
  o.nBookletOrder = 2;
  PAPERVIEWPLAN q = Plan(o, f);
  const BLIT* middle = Find(q, 11014);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->x, q.paper.left - 3 + (q.paper.right - q.paper.left) / 2);
  EXPECT_NE(Find(q, 10006), nullptr);
  EXPECT_NE(Find(q, 11040 + 6), nullptr);
  // Neither stapled nor folded: the icon of the bare booklet, the group's
  // first picture.
  o.bStaple = 0, o.bFolding = 0;
  PAPERVIEWPLAN bare = Plan(o, f);
  ASSERT_NE(Find(bare, 11014), nullptr) << "the booklet is drawn";
  const BLIT* plain = Find(bare, 11040);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->x, 5);
  EXPECT_EQ(plain->y, bare.paper.top);
  for (int other : {11040 + 2, 11040 + 4, 11040 + 6}) EXPECT_EQ(Find(bare, other), nullptr) << other;
}

TEST(PaperView, WatermarkGridAndAngle) {
  OEMDEV o = Record();
  o.bWmk = 1, o.bNup = 1, o.nNup = 2;
  RECT k{10, 20, 77, 115};
  WMKGRID g = PlanWatermarkGrid(o, k, 0);
  ASSERT_EQ(g.cells.size(), 4u);  // 2 x 2 in 4 points
  EXPECT_EQ(g.points, 4);
  EXPECT_EQ(g.cells[3].right, 77);
  EXPECT_EQ(g.cells[3].top, 20 + MulDiv(95, 1, 2));
  // Two sheets of a booklet: the grid of the other orientation in each, smaller type.
  o.nDuplex = 3, o.nNup = 1;
  WMKGRID b = PlanWatermarkGrid(o, k, 1);
  EXPECT_EQ(b.cells.size(), 4u);
  EXPECT_EQ(b.points, 4);
  // Any angle, however far out, indexes the table within its bounds.
  struct Angle {
    int degrees, escapement;
  } angles[] = {{0, 0}, {45, 450}, {-45, 3150}, {360, 0}, {-400, 3200}, {-32768, 3520}, {32767, 70}};
  for (const Angle& a : angles) EXPECT_EQ(WatermarkEscapement(a.degrees), a.escapement) << a.degrees;
  EXPECT_EQ(WmkSin(900), 999);   // sin(90.5 degrees), truncated
  EXPECT_EQ(WmkCos(0), 999);
  // Greyed for a monochrome picture, lightened for a background watermark.
  o.WmkInfo.crColor = RGB(200, 0, 0), o.WmkInfo.bBkGrnd = 1, o.nColorMode = 0;
  EXPECT_EQ(PlanWatermarkGrid(o, k, 0).colour, RGB(225, 125, 125));
  o.nColorMode = 1;
  COLORREF grey = PlanWatermarkGrid(o, k, 0).colour;
  EXPECT_EQ(GetRValue(grey), GetGValue(grey));
  // The watermark is a step of the paper view only when it is on.
  OEMDEV w = Record();
  w.bWmk = 1;
  PAPERVIEWPLAN p = Plan(w);
  EXPECT_TRUE(std::any_of(p.blits.begin(), p.blits.end(), [](const BLIT& x) { return x.op == BlitOp::WatermarkText; }));
}

// A booklet the driver lays out prints no watermark, so a sheet's picture
// of it shows none; a printer booklet, another print type or a picture
// without a sheet behind it (the empty session) shows the watermark.
TEST(PaperView, ADriverBookletShowsNoWatermark) {
  DEVDESC driverBooklets{};
  driverBooklets.Switch[static_cast<size_t>(DevSwitch::BookletPrint)] = 1;
  DEVDESC printerBooklets{};
  struct Case {
    const char* name;
    int duplex;
    const DEVDESC* model;
    bool realSession, watermark;
  } cases[] = {{"driver booklet in a sheet", 3, &driverBooklets, true, false},
               {"driver booklet without a sheet", 3, &driverBooklets, false, true},
               {"printer booklet", 3, &printerBooklets, true, true},
               {"two-sided", 2, &driverBooklets, true, true},
               {"one-sided", 1, &driverBooklets, true, true}};
  for (const Case& c : cases) {
    OEMDEV o = Record();
    o.bWmk = 1;
    o.nDuplex = static_cast<uint8_t>(c.duplex);
    VIEWFACTS facts = Facts(o);
    facts.desc = c.model;
    facts.realSession = c.realSession;
    const PAPERVIEWPLAN p = Plan(o, facts);
    EXPECT_EQ(std::any_of(p.blits.begin(), p.blits.end(), [](const BLIT& x) { return x.op == BlitOp::WatermarkText; }),
              c.watermark)
        << c.name;
  }
}

TEST(PaperView, HeldValuesAreDrawnAndPutBack) {
  SESSIONWORK work{};
  OEMDEV o = Record();
  o.nOrientation = 2, o.bNup = 1, o.nNup = 2, o.nPaperSize = 11;
  // A page holds the previous orientation, paper and N-up while a question is open.
  work.viewHold.orientation = {1, 1};
  work.viewHold.paperSize = {1, 9};
  work.viewHold.nup = {1, 0};
  work.viewHold.inTray = {1, 4};  // the printer view's slot: not the paper view's
  {
    ScopedViewHold hold(&work, &o);
    EXPECT_EQ(o.nOrientation, 1);
    EXPECT_EQ(o.nPaperSize, 9);
    EXPECT_EQ(o.bNup, 0);
    EXPECT_EQ(o.nNup, 2);  // its slot is not held
    EXPECT_EQ(ChoosePaper(Facts(o), o).image, 213);
  }
  EXPECT_EQ(o.nOrientation, 2);
  EXPECT_EQ(o.nPaperSize, 11);
  EXPECT_EQ(o.bNup, 1);
  // Without a work area nothing is held and nothing is changed.
  { ScopedViewHold none(nullptr, &o); }
  EXPECT_EQ(o.nOrientation, 2);
}
