// Orientation, binding and tray rules of the printed sheet.
#include "common/settings/sheet_rules.h"

#include "common/settings/paper_geometry.h"

namespace {

int Flip(int orientation) { return orientation == kOrientPortrait ? kOrientLandscape : kOrientPortrait; }

// N-up values whose sheet turns against the original: 2 and 6 pages per sheet.
bool IsRotatingNup(int n) { return n == 1 || n == 3; }
bool IsPlainNup(int n) { return n == 0 || n == 2 || n == 4 || n == 5; }

bool SwitchOn(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

}  // namespace

// Only the description's switch separates a booklet the driver makes from one it leaves to others;
// GetAutoBindingEdge treats the two differently.
bool IsDriverBooklet(const DEVDESC& desc, const OEMDEV& oem) {
  return IsBooklet(oem) && SwitchOn(desc, DevSwitch::BookletPrint);
}

bool IsSquareOriginal(const OEMDEV& oem) {
  if (oem.nPaperSize == kPaperUserSize && oem.sizInUserDefPaperMM.cx == oem.sizInUserDefPaperMM.cy) return true;
  return oem.sizPaper.cx == oem.sizPaper.cy;
}

// A driver booklet turns the sheet once and wins over N-up and bLayout. Otherwise the N-up turn
// comes first and bLayout turns its result again: portrait 1 with NupValue 1 becomes 2, and with
// bLayout set goes back to 1. Values outside 0 to 5 skip both turns.
int GetEffectiveOrientation(const DEVDESC& desc, int orientation, const OEMDEV& oem) {
  if (IsDriverBooklet(desc, oem)) return Flip(orientation);
  int n = NupValue(oem);
  int result;
  if (IsRotatingNup(n)) {
    result = Flip(orientation);
  } else if (IsPlainNup(n)) {
    result = orientation == kOrientPortrait ? kOrientPortrait : kOrientLandscape;
  } else {
    return orientation;
  }
  return oem.bLayout != 0 ? Flip(result) : result;
}

// Expects the sheet's effective orientation, as GetBindingEdge passes it. A booklet not made by
// the driver ignores the paper row, and a paper without a row binds left in either orientation.
int GetAutoBindingEdge(const DEVDESC& desc, int paperId, int orientation, const OEMDEV& oem) {
  bool portrait = orientation == kOrientPortrait;
  if (IsBooklet(oem) && !SwitchOn(desc, DevSwitch::BookletPrint)) return portrait ? kBindingLeft : kBindingTop;
  const PAPERROW* row = FindPaperSizeRow(desc, paperId);
  if (row == nullptr) return kBindingLeft;
  // The row's flag: the paper is fed long edge first, so its binding turns.
  if (row->extra[0] != 0) return portrait ? kBindingTop : kBindingLeft;
  return portrait ? kBindingLeft : kBindingTop;
}

int GetBindingEdge(const DEVDESC& desc, int orientation, const OEMDEV& oem) {
  if (oem.nBinding != kBindingAuto) return oem.nBinding;
  return GetAutoBindingEdge(desc, ResolveOutPaperId(desc, oem.nPaperSize, oem.nOutPaperSize),
                            GetEffectiveOrientation(desc, orientation, oem), oem);
}

// The edge is judged against the turned sheet: outside a booklet, left binding on a landscape
// original with NupValue 1 and no bLayout gives 1, because the sheet is portrait.
int IsLongEdgeBinding(const DEVDESC& desc, int orientation, const OEMDEV& oem) {
  int e = GetBindingEdge(desc, orientation, oem);
  int o = GetEffectiveOrientation(desc, orientation, oem);
  switch (e) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 10:
    case 12:
      return 1;
    case kBindingLeft:
    case kBindingRight:
      return o == kOrientPortrait ? 1 : 0;
    case kBindingTop:
      return o != kOrientPortrait ? 1 : 0;
    default:
      return 0;
  }
}

// A square original counts as portrait whatever nOrientation says. Booklet and bLayout play no
// part, unlike in GetEffectiveOrientation.
int GetNupSheetOrientation(const OEMDEV& oem) {
  int n = NupValue(oem);
  bool portrait = oem.nOrientation == kOrientPortrait || IsSquareOriginal(oem);
  if (IsRotatingNup(n)) return portrait ? 1 : 0;
  if (IsPlainNup(n)) return portrait ? 0 : 1;
  return -1;
}

int IsPortraitView(const DEVDESC& desc, const OEMDEV& oem, bool ignoreCombination) {
  bool portrait = GetEffectiveOrientation(desc, oem.nOrientation, oem) == kOrientPortrait;
  if (ignoreCombination || oem.bLayout == 0) return portrait ? 1 : 0;
  // Modes below 6 invert the view, the others keep it: a portrait sheet gives 0 in mode 5 and 1 in
  // mode 6.
  return (portrait != (oem.nLayoutMode < 6)) ? 1 : 0;
}

int16_t GetTrayMediaType(const DEVDESC& desc, int16_t tray, const OEMDEV& oem) {
  // Resolved first because nDefaultSource may itself be the automatic tray, which the next test
  // has to catch.
  if (tray == kTrayDefaultSource) tray = oem.nDefaultSource;
  if (tray == kTrayAuto) {
    return SwitchOn(desc, DevSwitch::MediaTypeDetail) ? oem.PTInfoAuto.nPaperType2 : oem.nMediaType;
  }
  for (const PTINFO& entry : oem.PTInfoEach) {
    if (entry.nValue == tray) return entry.nPaperType2;
  }
  return 0;
}

// The default-source value is not resolved here, so a caller holding it must replace it first.
int GetTrayEntryIndex(int16_t tray, const OEMDEV& oem) {
  if (tray == kTrayAuto) return kPTInfoTrays;
  for (int i = 0; i < kPTInfoTrays; ++i) {
    if (oem.PTInfoEach[i].nValue == tray) return i;
  }
  return kPTInfoTrays;
}
