/*
 * Turns a record's finishing settings into blits appended to the caller's list, placed against the
 * page rectangle of an already computed paper view plan. Each planner tests its own conditions and
 * returns without adding anything when its mark does not apply. Picture sizes come from a
 * callback, and a picture without a size is skipped. The record's nBinding and the facts'
 * bindingEdge are separate inputs: often one picks the picture and the other its corner, so they
 * cannot be swapped.
 */
#include "dproc/uni/sheet/views/finishing_marks.h"

#include "common/oemdev/record_facts.h"

namespace {

// Origin ignores the rectangle and leaves the picture at (0, 0) plus the caller's offset.
enum class Anchor { TopLeft, TopRight, BottomLeft, Origin };

RECT Inset1(const RECT& g) { return RECT{g.left + 1, g.top + 1, g.right - 1, g.bottom - 1}; }

// The offset is added after anchoring, so a positive dx at TopRight pushes the picture past the
// right edge. With r.right = 99 and a picture 20 wide, x is 79 before dx.
void AddAnchored(BlitList& out, int image, const RECT& r, Anchor anchor, const BitmapSizeFn& size, int dx = 0,
                 int dy = 0) {
  SIZE s = size(image);
  if (!HasSize(s)) return;
  int x = 0, y = 0;
  switch (anchor) {
    case Anchor::TopLeft: x = r.left, y = r.top; break;
    case Anchor::TopRight: x = r.right - s.cx, y = r.top; break;
    case Anchor::BottomLeft: x = r.left, y = r.bottom - s.cy; break;
    case Anchor::Origin: break;
  }
  out.push_back(MaskedPair(image, x + dx, y + dy));
}

void AddCentredPair(BlitList& out, int image, const RECT& r, const BitmapSizeFn& size, int dx, int dy) {
  SIZE s = size(image);
  if (!HasSize(s)) return;
  POINT p = CentreIn(r, s);
  out.push_back(MaskedPair(image, p.x + dx, p.y + dy));
}

// Looks at the record's own nBinding, not the facts' edge; values outside 14-17 give Origin.
Anchor BindingSideAnchor(int nBinding) {
  if (nBinding == 16) return Anchor::TopRight;
  if (nBinding == 14 || nBinding == 15 || nBinding == 17) return Anchor::TopLeft;
  return Anchor::Origin;
}

// The 4-edge binding of printer-type values 0-11: mark and corner.
struct EDGEMARK {
  // Matched against the record's nBinding as it stands.
  int binding;
  // The picture without a margin; bBinding adds 2 to it, so 437 becomes 439.
  int landscapeImage;
  int portraitImage;
  Anchor anchor;
};
// Values 8 and 9 have no row and get no mark. Only 10 and 11 change picture with the orientation:
// 10 is 433 on landscape and 437 on portrait.
constexpr EDGEMARK kFourEdgeMarks[] = {
    {0, 437, 437, Anchor::TopLeft},  {1, 437, 437, Anchor::TopRight},  {2, 433, 433, Anchor::TopLeft},
    {3, 433, 433, Anchor::BottomLeft}, {4, 445, 445, Anchor::TopLeft}, {5, 445, 445, Anchor::TopRight},
    {6, 441, 441, Anchor::TopLeft},  {7, 441, 441, Anchor::BottomLeft}, {10, 433, 437, Anchor::TopLeft},
    {11, 445, 441, Anchor::TopLeft},
};

// Staple marks of the sheet (not booklet) by binding edge e and nStapleMode:
// images for L = 1 and L = 0 (0: nothing) and the corner.
struct STAPLEMARK {
  int edge;
  int mode;
  int landscapeImage;
  int portraitImage;
  Anchor landscapeAnchor;
  Anchor portraitAnchor;
};
constexpr Anchor TL = Anchor::TopLeft, TR = Anchor::TopRight, O = Anchor::Origin;
// Each edge and mode pair has one row. The scan does not stop at a match, so a repeated pair would
// add its mark twice, and a pair without a row draws nothing. Edge 17 with mode 4 gives 9992 at
// the top left on landscape and 9994 at the top right on portrait.
constexpr STAPLEMARK kStapleMarks[] = {
    // e 0, 14, 15: modes 1 and 3 in the corner, 2 and 5 along the edge.
    {0, 1, 9988, 9990, O, O},         {0, 3, 9988, 9990, TL, TL},      {0, 2, 10004, 9998, O, O},
    {0, 5, 10004, 9998, O, O},        {14, 1, 9988, 9990, TL, TL},     {14, 3, 9988, 9990, TL, TL},
    {14, 2, 10004, 9998, TL, TL},     {14, 5, 10004, 9998, TL, TL},    {15, 1, 9988, 9990, TL, TL},
    {15, 3, 9988, 9990, TL, TL},      {15, 2, 10004, 9998, TL, TL},    {15, 5, 10004, 9998, TL, TL},
    {2, 4, 9992, 0, TR, TR},
    {5, 1, 9992, 9994, O, O},         {5, 4, 9992, 9994, TR, TR},      {5, 2, 10006, 10000, O, O},
    {5, 6, 10006, 10000, O, O},       {16, 1, 9992, 9994, TR, TR},     {16, 4, 9992, 9994, TR, TR},
    {16, 2, 10006, 10000, TR, TR},    {16, 6, 10006, 10000, TR, TR},
    {6, 3, 0, 9988, TL, TL},
    {17, 1, 9988, 9990, TL, TL},      {17, 3, 9988, 9990, TL, TL},     {17, 2, 9996, 10002, TL, TL},
    {17, 7, 9996, 10002, TL, TL},     {17, 4, 9992, 9994, TL, TR},
};

}  // namespace

void PlanBindingMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                      BlitList& out) {
  if (oem.bMusenToji) return;
  RECT g1 = Inset1(plan.page);
  int L = plan.landscape;
  if (IsViewBooklet(oem)) {
    int id = oem.bBinding ? (L ? 11023 : 11022) : (L ? 11063 : 11062);
    bool driver = IsViewDriverBooklet(facts, oem);
    int dx, dy;
    if (L) {
      // A driver booklet takes its side from nBookletOrder, any other from nBinding; the picture
      // is then shifted 4 pixels off centre to that side.
      bool right = (driver && oem.nBookletOrder == 2) || (!driver && oem.nBinding == 16);
      dx = right ? 4 : -4, dy = -2;
    } else {
      dx = -2, dy = (driver && oem.nBookletOrder == 4) ? 4 : -4;
    }
    SIZE s = size(id);
    if (HasSize(s)) {
      POINT p = CentreIn(g1, s);
      // A single And blit with no mask, unlike the other marks here.
      out.push_back(BLIT{BlitOp::And, id, 0, p.x + dx, p.y + dy, {}});
    }
    return;
  }
  int plus = oem.bBinding ? 2 : 0;
  // With this switch on, nBinding selects the row directly and the facts' edge is not used.
  if (ViewSwitch(facts, DevSwitch::BindingEdge)) {
    for (const EDGEMARK& m : kFourEdgeMarks) {
      if (m.binding != oem.nBinding) continue;
      AddAnchored(out, (L ? m.landscapeImage : m.portraitImage) + plus, g1, m.anchor, size);
    }
    return;
  }
  int e = facts.bindingEdge;
  int image = 0;
  if (e >= 14 && e <= 16) image = L ? 445 : 437;
  else if (e == 17) image = L ? 433 : 441;
  if (image == 0) return;
  // The picture follows the facts' edge but the corner follows nBinding: only 16 in the record
  // moves the mark to the right.
  AddAnchored(out, image + plus, g1, oem.nBinding == 16 ? Anchor::TopRight : Anchor::TopLeft, size);
}

void PlanPunchMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                    BlitList& out) {
  if (!oem.bPunch || IsViewBooklet(oem) || oem.bMusenToji || ViewSwitch(facts, DevSwitch::BindingEdge)) return;
  int L = plan.landscape;
  int e = facts.bindingEdge;
  int image = 0;
  // Says which punch codes are valid for this edge: 6, 9 and 12 need it set, 4, 5, 7, 8, 10 and 11
  // need it clear, and 1-3 work either way.
  bool topRule = false;
  if (e >= 14 && e <= 16) image = L ? 10022 : 10010;
  else if (e == 17) image = L ? 10008 : 10020, topRule = true;
  else if (e == 10) image = L ? 10008 : 10010, topRule = L;
  else if (e == 11) image = L ? 10020 : 10022, topRule = L;
  if (image == 0) return;
  // Zero is a valid offset, so -1 stands for no picture. On portrait with edge 17 the base is
  // 10020: code 9 adds 4 and gives 10024, while code 7 leaves -1 and draws nothing.
  int add = -1;
  switch (oem.nPunchNum) {
    case 1: add = 0; break;
    case 2: add = 4; break;
    case 3: add = 8; break;
    case 4: case 5: if (!topRule) add = 0; break;
    case 7: case 8: if (!topRule) add = 4; break;
    case 10: case 11: if (!topRule) add = 8; break;
    case 6: if (topRule) add = 0; break;
    case 9: if (topRule) add = 4; break;
    case 12: if (topRule) add = 8; break;
    default: break;
  }
  if (add < 0) return;
  AddAnchored(out, image + add, Inset1(plan.page), BindingSideAnchor(oem.nBinding), size);
}

void PlanStapleMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                     BlitList& out) {
  if (oem.bMusenToji || !(oem.bStaple || oem.bCenterStapleFold)) return;
  int L = plan.landscape;
  int e = facts.bindingEdge;
  if (IsViewBooklet(oem)) {
    const RECT& g = plan.page;
    // A driver booklet is placed by nBookletOrder alone. Other booklets use the facts' edge on
    // landscape, where an edge outside 14-17 draws nothing.
    if (IsViewDriverBooklet(facts, oem)) {
      if (!L) {
        if (oem.nBookletOrder == 4) AddCentredPair(out, 11064, g, size, 0, 5);
        else AddCentredPair(out, 10002, g, size, 0, -4);
      } else if (oem.nBookletOrder == 2) {
        AddCentredPair(out, 10006, g, size, 5, 0);
      } else {
        AddCentredPair(out, 10004, g, size, -4, 0);
      }
    } else if (!L) {
      AddCentredPair(out, 10002, g, size, 0, -4);
    } else if (e == 14 || e == 15 || e == 17) {
      AddCentredPair(out, 10004, g, size, -4, 0);
    } else if (e == 16) {
      AddCentredPair(out, 10006, g, size, 5, 0);
    }
    return;
  }
  RECT g1 = Inset1(plan.page);
  // Any staple mode but 8 ends here, even when bCenterStapleFold is also set.
  if (oem.bStaple && oem.nStapleMode != 8) {
    for (const STAPLEMARK& m : kStapleMarks) {
      if (m.edge != e || m.mode != oem.nStapleMode) continue;
      int image = L ? m.landscapeImage : m.portraitImage;
      if (image != 0) AddAnchored(out, image, g1, L ? m.landscapeAnchor : m.portraitAnchor, size);
    }
    return;
  }
  // Centre staple and fold, or the saddle mode: a line of staples across the middle.
  int image = L ? 10004 : 10002;
  SIZE s = size(image);
  if (!HasSize(s)) return;
  // Centred along one axis only; on the other the picture starts at the inset page's edge.
  if (L) out.push_back(MaskedPair(image, g1.left + Width(g1) / 2 - s.cx / 2, g1.top));
  else out.push_back(MaskedPair(image, g1.left, g1.top + Height(g1) / 2 - s.cy / 2));
}

void PlanDuplexMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                     BlitList& out) {
  if (!IsTwoSided(oem) && !IsBooklet(oem)) return;
  int L = plan.landscape;
  // 14 stands for the automatic edge, which the facts have already resolved.
  int c = oem.nBinding == 14 ? facts.autoBindingEdge : oem.nBinding;
  int d = L ? 4 : 0;
  int g;
  switch (c) {
    case 10: g = L ? 2 : 0; break;
    case 11: g = L ? 4 : 6; break;
    case 15: g = d; break;
    case 16: g = d + 1; break;
    case 17: g = L ? 2 : 6; break;
    // Values 0-7 index kMarks directly; others fail the range test below and draw nothing.
    default: g = oem.nBinding; break;
  }
  // The booklet order overrides the edge found above; an order outside 1-4 keeps it.
  if (IsViewDriverBooklet(facts, oem)) {
    switch (oem.nBookletOrder) {
      case 1: g = d; break;
      case 2: g = d + 1; break;
      case 3: g = L ? 2 : 6; break;
      case 4: g = L ? 3 : 7; break;
      default: break;
    }
  }
  struct DUPLEXMARK {
    int colour, mono;
    Anchor anchor;
    int dx, dy;
  };
  // The edge cases and booklet orders above use rows 0, 1, 6 and 7 on portrait and 2-5 on
  // landscape. Binding 16 on landscape gives 4 + 1 = 5, picture 415 or 11000 at the top left.
  static constexpr DUPLEXMARK kMarks[8] = {
      {425, 11008, Anchor::TopRight, 6, -2},  {423, 11006, Anchor::TopLeft, -2, -2},
      {421, 11004, Anchor::BottomLeft, -2, 6}, {419, 11048, Anchor::TopLeft, -2, -4},
      {417, 11002, Anchor::TopRight, 6, -2},  {415, 11000, Anchor::TopLeft, -2, -2},
      {429, 11010, Anchor::BottomLeft, -2, 6}, {427, 11050, Anchor::TopLeft, -2, -4},
  };
  if (g < 0 || g > 7) return;
  const DUPLEXMARK& m = kMarks[g];
  // Anchored to the full page, not the inset one, so the offsets let the mark overhang the page's
  // edge.
  AddAnchored(out, IsColourPicture(oem) ? m.colour : m.mono, plan.page, m.anchor, size, m.dx, m.dy);
}
