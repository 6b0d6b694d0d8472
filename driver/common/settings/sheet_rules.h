// How the printed sheet is laid out, reasoned from the private settings and
// the device description: the orientation of the sheet's picture after
// booklet, N-up and combination, where the binding lies, and which media an
// input tray holds. The pages, the settings life cycle and the rendering
// plug-in share these rules so a sheet is judged the same everywhere.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/record_facts.h"

inline constexpr int kOrientPortrait = 1;
inline constexpr int kOrientLandscape = 2;

inline constexpr int kBindingAuto = 14;
inline constexpr int kBindingLeft = 15;
inline constexpr int kBindingRight = 16;
inline constexpr int kBindingTop = 17;

inline constexpr int16_t kTrayDefaultSource = 0x7FFF;  // stands for the record's nDefaultSource

// Booklet (nDuplex 3) made by the driver: the description's "BookletPrint" on.
bool IsDriverBooklet(const DEVDESC& desc, const OEMDEV& oem);
// The original paper is square: the user size with equal sides, or sizPaper
// with equal sides.
bool IsSquareOriginal(const OEMDEV& oem);

// 1 portrait or 2 landscape: the orientation of the sheet's picture.
int GetEffectiveOrientation(const DEVDESC& desc, int orientation, const OEMDEV& oem);
// 15 (left) or 17 (top) for the paper and orientation.
int GetAutoBindingEdge(const DEVDESC& desc, int paperId, int orientation, const OEMDEV& oem);
// nBinding with the automatic binding (14) resolved; never 14.
int GetBindingEdge(const DEVDESC& desc, int orientation, const OEMDEV& oem);
// 1 when the binding lies on a long edge of the sheet.
int IsLongEdgeBinding(const DEVDESC& desc, int orientation, const OEMDEV& oem);
// 1 landscape sheet, 0 portrait sheet, -1 for N-up values other than 0-5.
int GetNupSheetOrientation(const OEMDEV& oem);
// 1 when the view shows the page portrait.
int IsPortraitView(const DEVDESC& desc, const OEMDEV& oem, bool ignoreCombination);
// Media type of an input tray; 0x7FFF stands for nDefaultSource.
int16_t GetTrayMediaType(const DEVDESC& desc, int16_t tray, const OEMDEV& oem);
// 0-9: the per-tray entry of the tray; 10 for the automatic tray or none.
int GetTrayEntryIndex(int16_t tray, const OEMDEV& oem);
