// Duplex and binding translation and the normalisers of dependent fields.
#include "common/settings/duplex_rules.h"

#include "common/facts/system_facts.h"
#include "common/oemdev/record_facts.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"

namespace {

// Translates between dmDuplex and the record's sides and binding fields, and moves dependent
// fields to values that suit the current orientation, N-up and binding. Writes go through Assign,
// which compares after the cast to the field's type and answers 1 only for a real change, so
// results can be joined with |. The normalisers read the record as it stands, so they must run
// after the fields they depend on are set. Where possible they keep the user's choice by moving it
// to its counterpart instead of a default.
template <typename T, typename V>
int Assign(T& field, V value) {
  if (field == static_cast<T>(value)) return 0;
  field = static_cast<T>(value);
  return 1;
}

bool Has4Bind(const DEVDESC& desc) { return desc.sw(DevSwitch::BindingEdge) != 0; }


// dmDuplex for a record: 1 simplex, 2 long-edge flip, 3 short-edge flip.
int PublicDuplexOf(const DEVDESC& desc, const OEMDEV& oem, bool adhesiveCounts) {
  // The order matters: a booklet reports the long-edge flip even when its sides field is one-sided
  // or its binding is on the short edge. Only the remaining records are told apart by their sides
  // alone.
  if (IsTwoSided(oem) && IsLongEdgeBinding(desc, oem.nOrientation, oem)) return DMDUP_VERTICAL;
  if (IsBooklet(oem) || (adhesiveCounts && oem.bMusenToji != 0)) return DMDUP_VERTICAL;
  return !IsTwoSided(oem) ? DMDUP_SIMPLEX : DMDUP_HORIZONTAL;
}

// The staple and punch rows give, per binding edge 15-17, a flag and the
// position that replaces the row's one on that edge.
int NormalizeFinishPosition(const POSITIONROW* rows, int edge, uint8_t* field) {
  if (rows == nullptr || edge < kBindingLeft || edge > kBindingTop) return 0;
  for (const POSITIONROW* row = rows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != *field) continue;
    // Each edge owns four numbers: edge 16 starts at positions[4], so a non-zero positions[4] puts
    // positions[6] into the field. Only the first row matching the current value is used, so a
    // replacement is not itself replaced again.
    const int32_t* group = row->positions + 4 * (edge - kBindingLeft);
    return group[0] != 0 ? Assign(*field, group[2]) : 0;
  }
  return 0;
}

}  // namespace

int GetNupLayoutClass(const OEMDEV& oem) {
  // A square original counts as portrait whatever its orientation field says, except on NT 4.
  bool portrait = oem.nOrientation == kOrientPortrait || (GetOSVersionClass() != kOsNT4 && IsSquareOriginal(oem));
  int n = NupValue(oem);
  if (n == 1) return portrait ? 0 : 1;
  if (n >= 2 && n <= 5) return 2;
  return -1;
}

// Sets two-sided before looking at in.dmDuplex; a simplex value there matches neither case below
// and leaves the binding alone. An explicit binding is kept too: only an automatic one is
// replaced, and only when the edge it would resolve to contradicts the requested flip.
int MergeDuplexMFP(const DEVDESC& desc, OEMDEV* oem, const DEVMODEW& in) {
  int changed = Assign(oem->nDuplex, 2);
  if (oem->nBinding != kBindingAuto) return changed;
  int w = GetAutoBindingEdge(desc, ResolveOutPaperId(desc, oem->nPaperSize, oem->nOutPaperSize),
                             GetEffectiveOrientation(desc, oem->nOrientation, *oem), *oem);
  int n = NupWithoutPoster(oem->nNup);
  bool rotating = false;
  if (oem->bNup == 1 && (n == 1 || n == 3)) {
    rotating = true;
  } else if (oem->bNup != 0 && !(oem->bNup == 1 && (n == 2 || n == 4 || n == 5))) {
    return changed;
  }
  // Layout and a rotating N-up each swap the meaning of long and short edge, so together they
  // cancel out. Example: a portrait request for DMDUP_HORIZONTAL with neither set gives r false
  // and case A, and an automatic left edge becomes top. With DMDUP_VERTICAL it is case B, and left
  // stays automatic.
  bool r = (oem->bLayout != 0) != rotating;
  int d = in.dmDuplex;
  bool caseA = (d == DMDUP_HORIZONTAL && !r) || (d == DMDUP_VERTICAL && r);
  bool caseB = (d == DMDUP_VERTICAL && !r) || (d == DMDUP_HORIZONTAL && r);
  int o = in.dmOrientation;
  if (caseA) {
    if (o == DMORIENT_PORTRAIT && w == kBindingLeft) return changed | Assign(oem->nBinding, kBindingTop);
    if (o == DMORIENT_LANDSCAPE && w == kBindingTop) return changed | Assign(oem->nBinding, kBindingLeft);
  } else if (caseB) {
    if (o == DMORIENT_PORTRAIT && w == kBindingTop) return changed | Assign(oem->nBinding, kBindingLeft);
    if (o == DMORIENT_LANDSCAPE && w == kBindingLeft) return changed | Assign(oem->nBinding, kBindingTop);
  }
  return changed;
}

int MergeDuplexPRN(OEMDEV* oem, int duplexKind) {
  int n = NupValue(*oem);
  if (n >= 6) return 0;
  bool portrait = oem->nOrientation == kOrientPortrait;
  // N-up values 1 and 3 turn the view. Portrait with value 1 and DMDUP_VERTICAL gives p false and
  // first 2; a binding already 2 or 3 is kept, since both codes of a pair mean the same flip.
  bool p = (n == 1 || n == 3) ? !portrait : portrait;
  int first;
  if (duplexKind == DMDUP_VERTICAL) {
    first = p ? 0 : 2;
  } else if (duplexKind == DMDUP_HORIZONTAL) {
    first = p ? 6 : 4;
  } else {
    return 0;
  }
  if (oem->nBinding == first || oem->nBinding == first + 1) return 0;
  return Assign(oem->nBinding, first);
}

int UpdatePublicDuplexMFP(const DEVDESC& desc, DEVMODEW* dm, const OEMDEV& oem) {
  // One-sided is tested first here, so it wins over booklet and adhesive binding, unlike in
  // PublicDuplexOf. A record that fits none of the tests leaves dmDuplex as it was.
  if (IsOneSided(oem)) return Assign(dm->dmDuplex, DMDUP_SIMPLEX);
  if (IsBooklet(oem) || oem.bMusenToji != 0) return Assign(dm->dmDuplex, DMDUP_VERTICAL);
  if (IsTwoSided(oem)) {
    return Assign(dm->dmDuplex, IsLongEdgeBinding(desc, oem.nOrientation, oem) ? DMDUP_VERTICAL : DMDUP_HORIZONTAL);
  }
  return 0;
}

int UpdatePublicDuplex(const SETTINGSMODEL& model, DEVMODEW* dm, const OEMDEV& oem, bool useBuiltin) {
  // The built-in record replaces oem entirely and skips the binding switch; without one, the
  // request falls through to oem.
  if (useBuiltin && model.builtinDefault != nullptr) {
    return Assign(dm->dmDuplex, PublicDuplexOf(model.Desc(), *model.builtinDefault, true));
  }
  if (!Has4Bind(model.Desc())) return UpdatePublicDuplexMFP(model.Desc(), dm, oem);
  return Assign(dm->dmDuplex, PublicDuplexOf(model.Desc(), oem, false));
}

int NormalizeBindingEdge(const DEVDESC& desc, OEMDEV* oem) {
  int b = oem->nBinding;
  if (!Has4Bind(desc)) return (b >= kBindingAuto && b <= kBindingTop) ? 0 : Assign(oem->nBinding, kBindingAuto);
  // Both tables keep the code's parity, the choice within a pair: on a landscape sheet 7 becomes
  // 5, on a portrait sheet 3 becomes 1. Codes from 8 up, such as edges 15 to 17, lie outside the
  // tables and take the first code.
  switch (GetNupSheetOrientation(*oem)) {
    case 1: {  // landscape sheet: the long-edge codes 2-5
      static const int kMap[8] = {2, 3, 2, 3, 4, 5, 4, 5};
      return Assign(oem->nBinding, b < 8 ? kMap[b] : 2);
    }
    case 0: {  // portrait sheet: 0, 1, 6, 7
      static const int kMap[8] = {0, 1, 0, 1, 6, 7, 6, 7};
      return Assign(oem->nBinding, b < 8 ? kMap[b] : 0);
    }
    default:
      return 0;
  }
}

int NormalizeNupStyle(OEMDEV* oem) {
  int p = oem->nPageLayout;
  // Styles 0 and 1 pair with 2 and 3 across the two turned classes, so 3 becomes 1 on a portrait
  // original. A grid style such as 6 has no counterpart there and becomes 0. Class -1 leaves the
  // style untouched.
  switch (GetNupLayoutClass(*oem)) {
    case 0:
      return Assign(oem->nPageLayout, (p == 0 || p == 1) ? p : (p == 3 ? 1 : 0));
    case 1:
      return Assign(oem->nPageLayout, (p == 2 || p == 3) ? p : (p == 1 ? 3 : 2));
    case 2:
      return Assign(oem->nPageLayout, (p >= 4 && p <= 7) ? p : 4);
    default:
      return 0;
  }
}

int NormalizeStaplePosition(const DEVDESC& desc, OEMDEV* oem) {
  return NormalizeFinishPosition(desc.StapleRows, GetBindingEdge(desc, oem->nOrientation, *oem), &oem->nStapleMode);
}

int NormalizePunchPosition(const DEVDESC& desc, OEMDEV* oem) {
  return NormalizeFinishPosition(desc.HolePunchRows, GetBindingEdge(desc, oem->nOrientation, *oem), &oem->nPunchNum);
}

int NormalizeBookletBinding(OEMDEV* oem) {
  // Orders 1 and 2 belong to portrait, 3 and 4 to the rest, two apart: 4 becomes 2 on portrait,
  // and an unknown value takes the first of its pair.
  int v = oem->nBookletOrder;
  if (oem->nOrientation == kOrientPortrait) {
    return Assign(oem->nBookletOrder, (v == 1 || v == 2) ? v : (v == 3 || v == 4) ? v - 2 : 1);
  }
  return Assign(oem->nBookletOrder, (v == 3 || v == 4) ? v : (v == 1 || v == 2) ? v + 2 : 3);
}

int NormalizeCombinationOp(const DEVDESC& desc, OEMDEV* oem) {
  // Only modes 2 to 5 depend on the view; other values pass through unchanged.
  int v = oem->nLayoutMode;
  if (IsPortraitView(desc, *oem, true)) {
    if (v == 2 || v == 3) return Assign(oem->nLayoutMode, v + 2);
  } else if (v == 4 || v == 5) {
    return Assign(oem->nLayoutMode, v - 2);
  }
  return 0;
}
