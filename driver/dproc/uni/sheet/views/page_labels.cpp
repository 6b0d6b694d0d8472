/*
 * Works out which page number goes in which cell of the N-up frame, then turns each label into a
 * masked picture. Booklets and combinations are laid out as two half sheets; when that layout
 * declines the settings, plain N-up labels are used instead. Cells and numbers are built
 * separately and joined by index, so both must run top left, top right, bottom left, bottom right.
 * From four pages up only the corner cells are labelled. Cells stay relative to the frame until
 * the blits are planned.
 */
#include "dproc/uni/sheet/views/page_labels.h"

#include <optional>
#include <span>

#include "common/oemdev/record_facts.h"

namespace {

using Cells = std::vector<RECT>;
using Numbers = std::vector<int>;


// Numbering of the four labelled cells by nPageLayout 4-7 (index 0-3).
constexpr int kOrder4[4][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {2, 1, 4, 3}, {3, 1, 4, 2}};
// Three columns by two rows. Layout 4 fills rows from the left (1 2 3 / 4 5 6, corners 1, 3, 4, 6)
// and 5 fills columns (1 3 5 / 2 4 6, corners 1, 5, 2, 6); 6 and 7 are the same two started from
// the right.
constexpr int kOrder6Landscape[4][4] = {{1, 3, 4, 6}, {1, 5, 2, 6}, {3, 1, 6, 4}, {5, 1, 6, 2}};
constexpr int kOrder6Portrait[4][4] = {{1, 2, 5, 6}, {1, 4, 3, 6}, {2, 1, 6, 5}, {4, 1, 6, 3}};
constexpr int kOrder9[4][4] = {{1, 3, 7, 9}, {1, 7, 3, 9}, {3, 1, 9, 7}, {7, 1, 9, 3}};
constexpr int kOrder16[4][4] = {{1, 4, 13, 16}, {1, 13, 4, 16}, {4, 1, 16, 13}, {13, 1, 16, 4}};

// The four numbers of the corner cells for n 2-5 by nPageLayout; none outside 4-7.
std::optional<Numbers> CornerNumbers(int n, int layout, int landscape) {
  // Keeps layout - 4 within the tables' rows 0-3.
  if (layout < 4 || layout > 7) return std::nullopt;
  const int* row = nullptr;
  switch (n) {
    case 2: row = kOrder4[layout - 4]; break;
    case 3: row = landscape ? kOrder6Landscape[layout - 4] : kOrder6Portrait[layout - 4]; break;
    case 4: row = kOrder9[layout - 4]; break;
    case 5: row = kOrder16[layout - 4]; break;
    default: return std::nullopt;
  }
  return Numbers(row, row + 4);
}

// Here n is a class, not a page count: 1 to 5 stand for 2, 4, 6, 9 and 16 pages, and everything
// else is labelled as a single page.
std::vector<LABELCELL> PlainLabels(const OEMDEV& oem, int n, int W, int H, int L) {
  std::vector<LABELCELL> out;
  auto add = [&](RECT r, int number) { out.push_back(LABELCELL{r, {false, number}, LabelPlace::Bottom}); };
  int layout = oem.nPageLayout;
  if (n == 0 || n > 5) {
    add(RECT{0, 0, W, H}, 1);
    return out;
  }
  if (n == 1) {
    // On landscape layouts 1 and 3 put page 2 first; on portrait, where the halves lie one above
    // the other, only 3 does.
    bool reversed = L ? (layout == 1 || layout == 3) : layout == 3;
    RECT first = L ? RECT{0, 0, W / 2, H} : RECT{0, 0, W, H / 2};
    RECT second = L ? RECT{W / 2, 0, W, H} : RECT{0, H / 2, W, H};
    add(first, reversed ? 2 : 1);
    add(second, reversed ? 1 : 2);
    return out;
  }
  std::optional<Numbers> numbers = CornerNumbers(n, layout, L);
  // A layout outside 4-7 leaves the frame without labels.
  if (!numbers) return out;
  Cells cells;
  switch (n) {
    case 2: cells = {{0, 0, W / 2, H / 2}, {W / 2, 0, W, H / 2}, {0, H / 2, W / 2, H}, {W / 2, H / 2, W, H}}; break;
    case 3:
      // Only the outer columns get cells; the middle third stays unlabelled. Multiplying before
      // dividing keeps the rounding small: W = 101 starts the last column at 67, not 66.
      if (L) cells = {{0, 0, W / 3, H / 2}, {W * 2 / 3, 0, W, H / 2}, {0, H / 2, W / 3, H}, {W * 2 / 3, H / 2, W, H}};
      else cells = {{0, 0, W / 2, H / 3}, {W / 2, 0, W, H / 3}, {0, H * 2 / 3, W / 2, H}, {W / 2, H * 2 / 3, W, H}};
      break;
    case 4:
      cells = {{0, 0, W / 3, H / 3}, {W * 2 / 3, 0, W, H / 3}, {0, H * 2 / 3, W / 3, H}, {W * 2 / 3, H * 2 / 3, W, H}};
      break;
    default:
      cells = {{0, 0, W / 4, H / 4}, {W * 3 / 4, 0, W, H / 4}, {0, H * 3 / 4, W / 4, H}, {W * 3 / 4, H * 3 / 4, W, H}};
      break;
  }
  for (size_t i = 0; i < 4; ++i) add(cells[i], (*numbers)[i]);
  return out;
}

// The cells of the two sheets S1 and S2 for combination and booklet.
void SheetCells(int n, int W, int H, int L, Cells& s1, Cells& s2) {
  if (L) {
    switch (n) {
      case 0: s1 = {{0, 0, W / 2, H}}; s2 = {{W / 2, 0, W, H}}; break;
      case 1: s1 = {{0, 0, W / 2, H / 2}, {0, H / 2, W / 2, H}}; s2 = {{W / 2, 0, W, H / 2}, {W / 2, H / 2, W, H}}; break;
      case 2:
        s1 = {{0, 0, W / 4, H / 2}, {W / 4, 0, W / 2, H / 2}, {0, H / 2, W / 4, H}, {W / 4, H / 2, W / 2, H}};
        s2 = {{W / 2, 0, W / 2 + W / 4, H / 2}, {W / 2 + W / 4, 0, W, H / 2}, {W / 2, H / 2, W / 2 + W / 4, H},
              {W / 2 + W / 4, H / 2, W, H}};
        break;
      case 3:
        // The inner cells stop one pixel short of the middle and start one pixel after it: with W
        // = 200 the first half ends at 99 and the second begins at 101.
        s1 = {{0, 0, W / 4, H / 3}, {W / 4, 0, W / 2 - 1, H / 3}, {0, (H / 3) * 2, W / 4, H},
              {W / 4, (H / 3) * 2, W / 2 - 1, H}};
        s2 = {{W / 2 + 1, 0, W / 2 + W / 4, H / 3}, {W - W / 4, 0, W, H / 3}, {W / 2 + 1, (H / 3) * 2, W / 2 + W / 4, H},
              {W - W / 4, (H / 3) * 2, W, H}};
        break;
      case 4: {
        // Three columns to each half. W = 120 gives w = 20 and cells at 0-20 and 39-59, then 61-81
        // and 100-120.
        int w = W / 6;
        s1 = {{0, 0, w, H / 3}, {W / 2 - w - 1, 0, W / 2 - 1, H / 3}, {0, (H / 3) * 2, w, H},
              {W / 2 - w - 1, (H / 3) * 2, W / 2 - 1, H}};
        s2 = {{W / 2 + 1, 0, W / 2 + w + 1, H / 3}, {W - w, 0, W, H / 3}, {W / 2 + 1, (H / 3) * 2, W / 2 + w + 1, H},
              {W - w, (H / 3) * 2, W, H}};
        break;
      }
      default: {
        int w = W / 8, h = H / 4;
        s1 = {{0, 0, w, h}, {W / 2 - w, 0, W / 2 - 1, h}, {0, H - h, w, H}, {W / 2 - w, H - h, W / 2 - 1, H}};
        s2 = {{W / 2 + 1, 0, W / 2 + w + 1, h}, {W - w, 0, W, h}, {W / 2 + 1, H - h, W / 2 + w + 1, H},
              {W - w, H - h, W, H}};
        break;
      }
    }
    return;
  }
  switch (n) {
    case 0: s1 = {{0, 0, W, H / 2}}; s2 = {{0, H / 2, W, H}}; break;
    case 1:
      s1 = {{0, 0, W / 2, H / 2 - 1}, {W / 2, 0, W, H / 2 - 1}};
      s2 = {{0, H / 2 + 1, W / 2, H}, {W / 2, H / 2 + 1, W, H}};
      break;
    case 2:
      // The lower row moves up a pixel to clear the middle while keeping its height: H = 200 gives
      // rows 0-50 and 49-99, then 101-151 and 150-200.
      s1 = {{0, 0, W / 2, H / 4}, {W / 2, 0, W, H / 4}, {0, H / 4 - 1, W / 2, H / 2 - 1}, {W / 2, H / 4 - 1, W, H / 2 - 1}};
      s2 = {{0, H / 2 + 1, W / 2, H / 2 + H / 4 + 1}, {W / 2, H / 2 + 1, W, H / 2 + H / 4 + 1},
            {0, H / 2 + H / 4, W / 2, H}, {W / 2, H / 2 + H / 4, W, H}};
      break;
    case 3:
      s1 = {{0, 0, W / 3, H / 4}, {(W / 3) * 2, 0, W, H / 4}, {0, H / 4 - 1, W / 3, H / 2 - 1},
            {(W / 3) * 2, H / 4 - 1, W, H / 2 - 1}};
      s2 = {{0, H / 2 + 1, W / 3, H / 4 + H / 2 + 1}, {(W / 3) * 2, H / 2 + 1, W, H / 4 + H / 2 + 1},
            {0, H / 4 + H / 2, W / 3, H}, {(W / 3) * 2, H / 4 + H / 2, W, H}};
      break;
    case 4: {
      // Three rows to each half, of which the first and last are labelled. H = 120 gives 0-20 and
      // 39-59, then 62-82 and 100-120.
      int h = H / 6;
      s1 = {{0, 0, W / 3, h}, {(W / 3) * 2, 0, W, h}, {0, 2 * h - 1, W / 3, H / 2 - 1}, {(W / 3) * 2, 2 * h - 1, W, H / 2 - 1}};
      s2 = {{0, H / 2 + 2, W / 3, H / 2 + h + 2}, {(W / 3) * 2, H / 2 + 2, W, H / 2 + h + 2}, {0, H - h, W / 3, H},
            {(W / 3) * 2, H - h, W, H}};
      break;
    }
    default: {
      int w = W / 4, h = H / 8;
      s1 = {{0, 0, w, h}, {3 * w, 0, W, h}, {0, 3 * h, w, H / 2 - 1}, {3 * w, 3 * h, W, H / 2 - 1}};
      s2 = {{0, H / 2 + 1, w, H / 2 + h + 1}, {3 * w, H / 2 + 1, W, H / 2 + h + 1}, {0, H - h, w, H}, {3 * w, H - h, W, H}};
      break;
    }
  }
}

// The page numbers p of one sheet's cells; none when the labels decline.
std::optional<Numbers> SheetNumbers(int n, int layout, int L, bool booklet) {
  // A single page to a half needs no order, so any layout is accepted.
  if (n == 0) return Numbers{1};
  if (n == 1) {
    bool reversed;
    if (booklet) {
      if (layout >= 4) return std::nullopt;
      reversed = layout == 1 || layout == 3;
    } else if (L) {
      // A landscape combination stacks its two pages in each half and takes layouts 2 and 3; a
      // portrait one sets them side by side and takes 0 and 1.
      if (layout != 2 && layout != 3) return std::nullopt;
      reversed = layout == 3;
    } else {
      if (layout != 0 && layout != 1) return std::nullopt;
      reversed = layout == 1;
    }
    return reversed ? Numbers{2, 1} : Numbers{1, 2};
  }
  // A half sheet is numbered as a whole sheet of the other orientation.
  return CornerNumbers(n, layout, L ? 0 : 1);
}

// A booklet bound on the right (or, on a sheet of top and bottom halves, at
// the bottom): its first page lies on the sheet's first half.
bool BookletReversed(const VIEWFACTS& facts, const OEMDEV& oem, int L) {
  if (IsViewDriverBooklet(facts, oem)) return L ? oem.nBookletOrder == 2 : oem.nBookletOrder == 4;
  // Outside driver booklets only a landscape sheet can be reversed.
  return L && oem.nBinding == 16;
}

// The outer face of a booklet's sheet carries its first and its last page:
// the last on the half that becomes the back cover (numbered as combination
// class 2 numbers it, or class 3 for a reversed booklet).
int BookletClass(const VIEWFACTS& facts, const OEMDEV& oem, int L) { return BookletReversed(facts, oem, L) ? 3 : 2; }

std::optional<std::vector<LABELCELL>> SheetLabels(const VIEWFACTS& facts, const OEMDEV& oem, int n, int W, int H, int L,
                                                  bool booklet) {
  // These layout modes do not fit the sheet's orientation; returning nothing makes the caller use
  // plain labels.
  if (!booklet) {
    if ((L && (oem.nLayoutMode == 4 || oem.nLayoutMode == 5)) || (!L && (oem.nLayoutMode == 2 || oem.nLayoutMode == 3)))
      return std::nullopt;
  }
  std::optional<Numbers> numbers = SheetNumbers(n, oem.nPageLayout, L, booklet);
  if (!numbers) return std::nullopt;
  Cells s1, s2;
  SheetCells(n, W, H, L, s1, s2);
  int pages = PagesPerSheet(n);
  int cls = booklet ? BookletClass(facts, oem, L) : GetCombinationClass(oem);
  std::vector<LABELCELL> out;
  for (int sheet = 0; sheet < 2; ++sheet) {
    const Cells& cells = sheet == 0 ? s1 : s2;
    // Class 2 counts the first half back from the last page, class 3 the second half.
    bool last = (cls == 2 && sheet == 0) || (cls == 3 && sheet == 1);
    for (size_t i = 0; i < cells.size() && i < numbers->size(); ++i) {
      int p = (*numbers)[i];
      PAGELABEL label{false, p};
      // With four pages to a half, p = 1 becomes N-3 and p = 4 becomes N-0. In class 0 the second
      // half continues the count, so p = 1 becomes 5; otherwise a half keeps the numbers as they
      // are.
      if (last) label = PAGELABEL{true, pages - p};
      else if (cls == 0 && sheet == 1) label.number = p + pages;
      LabelPlace place = (!booklet && last && n <= 3) ? LabelPlace::Top : LabelPlace::Bottom;
      // From nine pages up the label moves to the cell's outer corner. This replaces the place
      // chosen above, and the index is safe because these classes have four cells to a half.
      if (n >= 4) {
        static constexpr LabelPlace kCorners[4] = {LabelPlace::TopLeft, LabelPlace::TopRight, LabelPlace::BottomLeft,
                                                   LabelPlace::BottomRight};
        place = kCorners[i];
      }
      out.push_back(LABELCELL{cells[i], label, place});
    }
  }
  return out;
}

}  // namespace

int PageLabelImage(PAGELABEL label) {
  struct ROW {
    int number;
    int image;
  };
  // Holds the numbers the layouts can produce, hence the gaps: the largest come from a second half
  // of sixteen, such as 13 + 16 = 29.
  static constexpr ROW kPages[] = {{1, 307},  {2, 309},  {3, 311},  {4, 313},  {5, 315},  {6, 317},  {7, 319},
                                   {8, 491},  {9, 321},  {10, 493}, {11, 495}, {12, 497}, {13, 323}, {16, 325},
                                   {17, 499}, {18, 501}, {20, 503}, {29, 505}, {32, 507}};
  static constexpr ROW kLast[] = {{0, 509}, {1, 511}, {2, 513}, {3, 515},  {4, 517},
                                  {5, 519}, {6, 521}, {8, 523}, {12, 525}, {15, 527}};
  for (const ROW& r : label.fromLast ? std::span<const ROW>(kLast) : std::span<const ROW>(kPages))
    if (r.number == label.number) return r.image;
  return 0;
}

std::vector<LABELCELL> PageLabelCells(const VIEWFACTS& facts, const OEMDEV& oem, int W, int H, int landscape) {
  int n = ViewNup(oem);
  // Larger classes have no tables and are labelled as one page.
  if (n > 5) n = 0;
  std::optional<std::vector<LABELCELL>> special;
  // A booklet is tested first, so one that also meets the combination test is still numbered as a
  // booklet.
  if (IsViewBooklet(oem)) special = SheetLabels(facts, oem, n, W, H, landscape, true);
  else if (CombinationApplies(oem, landscape)) special = SheetLabels(facts, oem, n, W, H, landscape, false);
  if (special) return *special;
  return PlainLabels(oem, n, W, H, landscape);
}

void PlanPageLabels(const VIEWFACTS& facts, const OEMDEV& oem, const RECT& k, int landscape,
                    const BitmapSizeFn& size, BlitList& out) {
  for (const LABELCELL& c : PageLabelCells(facts, oem, k.right - k.left, k.bottom - k.top, landscape)) {
    int image = PageLabelImage(c.label);
    if (image == 0) continue;
    SIZE s = size(image);
    if (s.cx <= 0 || s.cy <= 0) continue;
    RECT r{k.left + c.cell.left, k.top + c.cell.top, k.left + c.cell.right, k.top + c.cell.bottom};
    // The default place is centred, one pixel above the cell's bottom; the cases below change only
    // the coordinates that differ. A 20 x 12 picture in a 100 x 80 cell at the origin lands at
    // (40, 67).
    int x = r.left + (r.right - r.left) / 2 - s.cx / 2;
    int y = r.bottom - s.cy - 1;
    switch (c.place) {
      case LabelPlace::Bottom: break;
      case LabelPlace::Top: y = r.top + 1; break;
      case LabelPlace::TopLeft: x = r.left + 1, y = r.top + 1; break;
      case LabelPlace::TopRight: x = r.right - s.cx - 1, y = r.top + 1; break;
      case LabelPlace::BottomLeft: x = r.left + 1; break;
      case LabelPlace::BottomRight: x = r.right - s.cx - 1; break;
    }
    out.push_back(MaskedPair(image, x, y));
  }
}
