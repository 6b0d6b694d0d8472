// The layers of the paper view from the background to the booklet finishing
// icon; the page numbers and the marks at the binding edge have files of
// their own.
#include "dproc/uni/sheet/views/paper_view_plan.h"

#include <algorithm>
#include <cstdlib>

#include "common/settings/sheet_rules.h"
#include "dproc/uni/sheet/views/finishing_marks.h"
#include "dproc/uni/sheet/views/page_labels.h"

namespace {


// 2 and 6 pages per sheet turn the sheet against the original.
bool Rotating(int n) { return n == 1 || n == 3; }

// A bitmap without a size adds nothing, so each caller may pass any id and let the layer drop out.
// dx and dy move the picture away from the centre of r.
void AddCentred(BlitList& out, BlitOp op, int image, int mask, const RECT& r, SIZE s, int dx = 0, int dy = 0) {
  if (!HasSize(s)) return;
  POINT p = CentreIn(r, s);
  out.push_back(BLIT{op, image, mask, p.x + dx, p.y + dy, {}});
}

// Content pictures of rows 0 and 1 (landscape and portrait sheet), by n and column.
struct CONTENTROW01 {
  // The three columns are those ContentPictureId picks by scale: 0 for automatic scaling or the
  // auto zoom itself, 1 for a larger scale, 2 for a smaller one. A reduced portrait colour page
  // with n 0 gives colour1[2], 230.
  int colour0[3], colour1[3], mono0[3], mono1[3];
};
constexpr CONTENTROW01 kContentRows01[6] = {
    {{219, 247, 231}, {217, 246, 230}, {259, 283, 271}, {260, 284, 272}},
    {{221, 249, 237}, {220, 248, 236}, {261, 285, 273}, {262, 286, 274}},
    {{223, 251, 239}, {222, 250, 238}, {263, 287, 275}, {264, 288, 276}},
    {{225, 253, 241}, {224, 252, 240}, {265, 289, 277}, {266, 290, 278}},
    {{227, 255, 243}, {226, 254, 242}, {267, 291, 279}, {268, 292, 280}},
    {{229, 258, 245}, {228, 256, 244}, {269, 293, 281}, {270, 294, 282}},
};

// Poster papers for 2x2, 3x3 and 4x4 (image, mask), with and without margin lines.
constexpr int kPosterMarginPortrait[3][2] = {{536, 535}, {538, 537}, {540, 539}};
// In the four poster tables the mask's id is one below the image's, the reverse of the id, id + 1
// pairs in PlanOverlay, so both ids are spelt out.
constexpr int kPosterMarginLandscape[3][2] = {{530, 529}, {532, 531}, {534, 533}};
constexpr int kPosterPortrait[3][2] = {{9983, 9982}, {9985, 9984}, {9987, 9986}};
constexpr int kPosterLandscape[3][2] = {{9977, 9976}, {9979, 9978}, {9981, 9980}};

// The last 4 pixels at the right and bottom of the bitmap lie outside the page area, so content
// centred on the page sits 2 pixels left of and above the bitmap's own centre.
constexpr RECT kInsetsPlain{0, 0, 4, 4};

PAPERCHOICE Choice(int image, int mask, RECT insets, int landscape) { return PAPERCHOICE{image, mask, insets, landscape}; }

// Works from plan.page and plan.landscape, so the paper step must have run. Outside booklets one
// picture lies in the middle of the page; in a booklet a masked pair moves to one half of it.
void PlanOverlay(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                 BlitList& out) {
  const RECT& g = plan.page;
  int L = plan.landscape;
  if (!IsViewBooklet(oem)) {
    int id = L ? 331 : 332;
    AddCentred(out, BlitOp::And, id, 0, g, size(id));
    return;
  }
  int id = L ? 11020 : 11018;
  // A quarter of the height less 4 puts the picture in the lower half: a page 200 high gives 46
  // pixels below the centre. The landscape branches replace this by a sideways shift.
  int dx = 0, dy = Height(g) / 4 - 4;
  bool driver = IsViewDriverBooklet(facts, oem);
  if (driver && L) {
    dy = 0;
    dx = oem.nBookletOrder == 2 ? 4 - Width(g) / 4 : Width(g) / 4 - 4;
  } else if (driver && !L) {
    if (oem.nBookletOrder == 4) dy = 4 - Height(g) / 4;
  } else if (!driver && L) {
    dy = 0;
    // Without the driver booklet the side follows nBinding instead of nBookletOrder: on a page 200
    // wide, 16 gives -46 and other values +46. Portrait sheets have no branch here and keep the
    // downward shift.
    dx = oem.nBinding == 16 ? 4 - Width(g) / 4 : Width(g) / 4 - 4;
  }
  AddCentred(out, BlitOp::Masked, id, id + 1, g, size(id), dx, dy);
}

// The N-up frame and border lines; gives K.
RECT PlanFrame(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
               BlitList& out) {
  const RECT& g = plan.page;
  int L = plan.landscape;
  int n = ViewNup(oem);
  bool special = CombinationApplies(oem, L) || IsViewBooklet(oem);
  int frame = special ? (L ? 348 : 350) : (L ? 295 : 296);
  SIZE fs = size(frame);
  RECT k{};
  // The rectangle is worked out even when the frame isn't drawn, since the page labels and the
  // watermark are placed by it. It stays all zero when the frame bitmap has no size.
  if (HasSize(fs)) {
    POINT p = CentreIn(g, fs);
    k = RECT{p.x, p.y, p.x + fs.cx, p.y + fs.cy};
  }
  bool drawFrame = (n != 0 && oem.bNupBorder_ui && oem.bPageBorder == 1) ||
                   (IsViewDriverBooklet(facts, oem) && oem.bBookletBorder);
  if (drawFrame && HasSize(fs)) out.push_back(BLIT{BlitOp::And, frame, 0, k.left, k.top, {}});
  // The range test also guards the tables below, which have five rows for n 1 to 5.
  if (oem.bNupBorder_ui && n >= 1 && n <= 5) {
    static constexpr int kPlain[5][2] = {{297, 298}, {299, 300}, {301, 302}, {303, 304}, {305, 306}};
    static constexpr int kSpecial[5][2] = {{334, 337}, {339, 340}, {341, 342}, {343, 344}, {345, 346}};
    int id = special ? kSpecial[n - 1][L ? 0 : 1] : kPlain[n - 1][L ? 0 : 1];
    SIZE bs = size(id);
    if (HasSize(bs)) {
      POINT p = CentreIn(g, bs);
      // The plain line for n 1 starts at the middle of the page instead of being centred across
      // it: with g.left 10 and a width of 200, x is 110. The other axis stays centred.
      if (n == 1 && !special) {
        if (L) p.x = g.left + Width(g) / 2;
        else p.y = g.top + Height(g) / 2;
      }
      out.push_back(BLIT{BlitOp::And, id, 0, p.x, p.y, {}});
    }
  }
  return k;
}

// Picks the spine's masked pair and its offset from the paper bitmap, not from the page area. The
// starting values serve a portrait sheet; driver booklets change them by nBookletOrder, other
// booklets by nBinding.
void PlanSpine(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
               BlitList& out) {
  if (!IsViewBooklet(oem)) return;
  int L = plan.landscape;
  int a = 11016, ox = -2, oy = 0;
  bool vcentre = false;
  if (IsViewDriverBooklet(facts, oem)) {
    if ((L && oem.nBookletOrder == 2) || (!L && oem.nBookletOrder == 4)) {
      if (L) a = 11014, ox = -3, oy = -2;
      else a = 11052, ox = -2, oy = -3, vcentre = true;
    } else if (L) {
      a = 11012, ox = 0, oy = -2;
    }
  } else if (L) {
    if (oem.nBinding == 16) a = 11014, ox = -3, oy = -2;
    else a = 11012, ox = 0, oy = -2;
  }
  if (!HasSize(size(a))) return;
  const RECT& p = plan.paper;
  // An odd ox also means "start from the middle of the paper": with p.left 20 and a width of 200,
  // -3 gives 117, while -2 gives 18. Changing an offset by one pixel therefore moves the spine by
  // half a sheet; the vertical middle has its own flag.
  int x = p.left + ox + ((ox % 2) != 0 ? Width(p) / 2 : 0);
  int y = p.top + oy + (vcentre ? Height(p) / 2 : 0);
  out.push_back(MaskedPair(a, x, y));
}

void PlanFinishingIcon(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan,
                       const BitmapSizeFn& size, BlitList& out) {
  if (!IsViewBooklet(oem)) return;
  int L = plan.landscape;
  // Stapling together with folding, or bCenterStapleFold alone, gives 3. The order of the tests
  // matters, as the single cases would otherwise win.
  int k = ((oem.bStaple && oem.bFolding) || oem.bCenterStapleFold) ? 3 : oem.bStaple ? 1 : oem.bFolding ? 2 : 0;
  int a;
  if (IsViewDriverBooklet(facts, oem)) a = L ? (oem.nBookletOrder == 2 ? 1 : 0) : (oem.nBookletOrder == 4 ? 3 : 2);
  else a = L ? (oem.nBinding == 16 ? 1 : 0) : 2;
  static constexpr int kBase[4] = {11032, 11040, 11024, 11054};
  // Each base starts four pairs of ids, hence the step of 2. A landscape driver booklet with
  // nBookletOrder 2 and only stapling has a 1 and k 1, which gives 11040 + 2 = 11042.
  int image = kBase[a] + 2 * k;
  if (HasSize(size(image))) out.push_back(MaskedPair(image, 5, plan.paper.top));
}

}  // namespace

// The two halves are cut to whole pixels separately, which can differ by one from halving the
// difference: a width of 100 and a picture of 51 give 50 - 25 = 25, not 24.
POINT CentreIn(const RECT& r, SIZE s) {
  return POINT{r.left + Width(r) / 2 - s.cx / 2, r.top + Height(r) / 2 - s.cy / 2};
}

int ViewNup(const OEMDEV& oem) { return NupValue(oem); }
bool IsViewBooklet(const OEMDEV& oem) { return IsBooklet(oem); }
bool IsViewDriverBooklet(const VIEWFACTS& facts, const OEMDEV& oem) {
  return IsViewBooklet(oem) && ViewSwitch(facts, DevSwitch::BookletPrint);
}
// Mode 2 is the two-colour mode, which shares the colour pictures; other values apart from 0 use
// the mono ones.
bool IsColourPicture(const OEMDEV& oem) { return oem.nColorMode == 0 || oem.nColorMode == 2; }

int GetCombinationClass(const OEMDEV& oem) {
  if (!oem.bLayout) return 0;
  switch (oem.nLayoutMode) {
    case 1: return 1;
    case 2: case 4: return 2;
    case 3: case 5: return 3;
    default: return 0;
  }
}

// Modes up to 1 fit both orientations, 2 and 3 only landscape, 4 and 5 only portrait. The
// orientation is compared with 1 and 0, so pass exactly those values.
bool CombinationApplies(const OEMDEV& oem, int landscape) {
  if (!oem.bLayout) return false;
  int m = oem.nLayoutMode;
  return m <= 1 || ((m == 2 || m == 3) && landscape == 1) || ((m == 4 || m == 5) && landscape == 0);
}

POINT TwoColorMarkPair(int selection) {
  // The ids don't follow the order of the selections, so they can't be computed: selection 1 gives
  // 9964 and 9965, selection 2 gives 9960 and 9961.
  static constexpr int kPairs[6] = {9956, 9964, 9960, 9962, 9966, 9958};
  if (selection < 0 || selection > 5) return POINT{0, 0};
  return POINT{kPairs[selection], kPairs[selection] + 1};
}

// Tests booklet first, then poster, then layout and binding, and the first that applies decides.
// Later steps choose their picture ids by the returned landscape value, so it must agree with the
// bitmap.
PAPERCHOICE ChoosePaper(const VIEWFACTS& facts, const OEMDEV& oem) {
  int o = oem.nOrientation;
  if (!facts.nt4 && IsSquareOriginal(oem)) o = 1;
  int n = ViewNup(oem);
  // Orientation 1 with two pages per sheet (n 1) gives a landscape sheet, with n 0 a portrait one.
  // An orientation other than 1 or 2 leaves both flags false, and outside the poster case no paper
  // is chosen.
  bool landscapeSheet = (o == 1 && Rotating(n)) || (o == 2 && !Rotating(n));
  bool portraitSheet = (o == 1 && !Rotating(n)) || (o == 2 && Rotating(n));
  if (IsViewBooklet(oem)) {
    // A booklet swaps the bitmaps: the landscape case takes the pair and orientation that a plain
    // portrait sheet gets below, and the other way round.
    if (landscapeSheet) return Choice(213, 214, kInsetsPlain, 0);
    if (portraitSheet) return Choice(215, 216, kInsetsPlain, 1);
    return Choice(0, 0, {}, 0);
  }
  if (IsPosterNup(oem)) {
    // The poster tables have three rows, for nNup 7, 8 and 9. They go by orientation alone,
    // without the rotation by n.
    int i = oem.nNup - 7;
    const int(*pair)[2];
    int L = o == 1 ? 0 : 1;
    if (oem.nPosterMarginLine) pair = o == 1 ? kPosterMarginPortrait : kPosterMarginLandscape;
    else pair = o == 1 ? kPosterPortrait : kPosterLandscape;
    return Choice(pair[i][0], pair[i][1], kInsetsPlain, L);
  }
  // These layout modes turn the sheet: orientation 1 with n 0 starts as portrait and ends as
  // landscape with pair 215, 216. Modes above 5 keep the sheet as it was.
  if (oem.bLayout && oem.nLayoutMode <= 5) std::swap(landscapeSheet, portraitSheet);
  if (landscapeSheet) {
    if (!oem.bMusenToji) return Choice(215, 216, kInsetsPlain, 1);
    int b = oem.nBinding;
    // The inset keeps the rightmost 30 pixels of the bitmap out of the page area, so content and
    // frame are centred on what is left.
    if (b <= 7 || b == 11 || (b >= 14 && b <= 17)) return Choice(9968, 9969, RECT{0, 0, 30, 0}, 1);
    return Choice(0, 0, {}, 1);
  }
  if (portraitSheet) {
    if (!oem.bMusenToji) return Choice(213, 214, kInsetsPlain, 0);
    switch (oem.nBinding) {
      case 1: case 3: case 5: case 7: case 16: return Choice(9974, 9975, RECT{0, 0, 10, 30}, 0);
      case 0: case 2: case 4: case 6: case 10: case 14: case 15: case 17:
        return Choice(9972, 9973, RECT{0, 0, 0, 30}, 0);
      default: return Choice(0, 0, {}, 0);
    }
  }
  return Choice(0, 0, {}, 0);
}

int ContentPictureId(const VIEWFACTS& facts, const OEMDEV& oem, int landscape) {
  int n = ViewNup(oem);
  // Both id ranges below hold six groups, n 0 to 5; anything higher shows the single-page picture.
  if (n >= 6) n = 0;
  int row = -1;
  if (oem.bLayout) {
    switch (oem.nLayoutMode) {
      case 0: case 1: row = landscape ? 2 : 3; break;
      // A mode that doesn't fit the orientation leaves row at -1 and falls back to the plain rows
      // 0 and 1 further down.
      case 2: if (landscape) row = 4; break;
      case 3: if (landscape) row = 5; break;
      case 4: if (!landscape) row = 6; break;
      case 5: if (!landscape) row = 7; break;
      default: break;
    }
  }
  // Comes after the layout switch so that a booklet wins over any layout mode.
  if (IsViewBooklet(oem)) row = landscape ? 2 : 3;
  if (row < 0) row = landscape ? 0 : 1;
  int column = 0;
  if (!oem.bScaleAuto) column = oem.nScale < facts.autoZoom ? 2 : oem.nScale > facts.autoZoom ? 1 : 0;
  bool colour = IsColourPicture(oem);
  if (row <= 1) {
    const CONTENTROW01& r = kContentRows01[n];
    return colour ? (row == 0 ? r.colour0 : r.colour1)[column] : (row == 0 ? r.mono0 : r.mono1)[column];
  }
  // Each n takes 18 ids, six rows of three columns. Colour, n 1, row 4, column 2 gives 551 + 18 +
  // 6 + 2 = 577; the highest colour id is 658, just before the mono range.
  return (colour ? 551 : 659) + 18 * n + 3 * (row - 2) + column;
}

// The steps depend on their order: the paper step sets landscape, paper and page for all later
// ones, and PlanFrame sets cells for the labels and the watermark. The list is also the drawing
// order, so moving a call changes what covers what.
PAPERVIEWPLAN PlanPaperView(const VIEWFACTS& facts, const OEMDEV& oem, const RECT& item, const BitmapSizeFn& size,
                            int captionHeight) {
  PAPERVIEWPLAN plan{};
  RECT a{item.left + 2, item.top + 2, item.right - 2, item.bottom - 2};
  plan.inner = a;
  BlitList& out = plan.blits;
  out.push_back(BLIT{BlitOp::Tile, kViewBackground, 0, a.left, a.top, a});

  if (oem.nColorMode == 2) {
    POINT pair = TwoColorMarkPair(oem.nSelectTwoColors);
    SIZE s = pair.x ? size(pair.x) : SIZE{};
    if (HasSize(s)) {
      int plus = (oem.nOrientation == 1 || oem.nOrientation == 2) ? 4 : 0;
      // Centres the mark's top edge, not the mark, in the space below the caption band: with a.top
      // 2, height 127 and orientation 1, y is 2 + 27 + 104 / 2 = 81.
      int y = a.top + 27 + (Height(a) + plus - 27) / 2;
      out.push_back(BLIT{BlitOp::Masked, pair.x, pair.y, 15, y, {}});
    }
  }

  PAPERCHOICE paper = ChoosePaper(facts, oem);
  plan.landscape = paper.landscape;
  SIZE ps = paper.image ? size(paper.image) : SIZE{};
  if (HasSize(ps)) {
    const RECT& in = paper.insets;
    // The insets enter so that the page area, not the bitmap, is centred: with a width of 200, a
    // bitmap 104 wide and a right inset of 4, x is a.left + 50 and the page covers 50 to 150.
    int x = a.left + (std::abs(Width(a)) + in.right - ps.cx - in.left) / 2;
    int y = a.top + kCaptionBand + (std::abs(Height(a)) + in.bottom - ps.cy - in.top - kCaptionBand) / 2;
    // In a low item the centred position could rise into the caption, so the caption's lower edge
    // is the limit.
    y = std::max(y, static_cast<int>(a.top) + captionHeight);
    out.push_back(BLIT{BlitOp::Masked, paper.image, paper.mask, x, y, {}});
    plan.paper = RECT{x, y, x + ps.cx, y + ps.cy};
    plan.page = RECT{x + in.left, y + in.top, x + ps.cx - in.right, y + ps.cy - in.bottom};
  }

  int content = ContentPictureId(facts, oem, plan.landscape);
  AddCentred(out, IsPosterNup(oem) ? BlitOp::And : BlitOp::Copy, content, 0, plan.page, size(content));

  if (oem.bOverlay) PlanOverlay(facts, oem, plan, size, out);
  plan.cells = PlanFrame(facts, oem, plan, size, out);
  PlanPageLabels(facts, oem, plan.cells, plan.landscape, size, out);
  // The same condition stands in WatermarkShown of the summary cells; change both together, or the
  // two views will disagree.
  if (oem.bWmk && !(facts.realSession && IsViewDriverBooklet(facts, oem)))
    out.push_back(BLIT{BlitOp::WatermarkText, 0, 0, 0, 0, plan.cells});
  PlanSpine(facts, oem, plan, size, out);
  PlanBindingMarks(facts, oem, plan, size, out);
  PlanPunchMarks(facts, oem, plan, size, out);
  PlanStapleMarks(facts, oem, plan, size, out);
  PlanDuplexMarks(facts, oem, plan, size, out);
  PlanFinishingIcon(facts, oem, plan, size, out);
  return plan;
}
