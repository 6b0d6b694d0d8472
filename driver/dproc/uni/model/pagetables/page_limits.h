// Minimum and maximum of the numeric fields of the layout and finishing
// dialogs, compiled and replaced by the device data file's ranges at attach.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/xqf/xqf_reader.h"

struct LIMITPAIR {
  int32_t min;
  int32_t max;
};

struct FINISHINGLIMITS {
  LIMITPAIR divideFinish;       // sets of the divided output
  LIMITPAIR tabImageShift;      // 0.1 mm
  LIMITPAIR pbSpinWidth;        // spine width of the perfect binding, 0.1 mm
  LIMITPAIR piFrontInsertPage;  // page the post-inserter's front cover goes before
  LIMITPAIR piBackInsertPage;
};

inline constexpr size_t kImageShiftLimits = 12;

struct SHIFTLIMITS {
  LIMITPAIR bindShiftFront;  // mm
  LIMITPAIR bindShiftBack;
  // 0.1 mm, in the order printer front H, V, back H, V; device front H, V,
  // I, O, back H, V, I, O.
  LIMITPAIR imageShift[kImageShiftLimits];
};

static_assert(sizeof(LIMITPAIR) == 8);
static_assert(sizeof(FINISHINGLIMITS) == 5 * sizeof(LIMITPAIR));
static_assert(sizeof(SHIFTLIMITS) == 14 * sizeof(LIMITPAIR));

extern FINISHINGLIMITS g_FinishingLimits;
extern SHIFTLIMITS g_ShiftLimits;

// Puts the compiled limits back (the tables start with them).
void ResetPageLimits();
// The ranges of the sections the file has (image shifts in whole millimetres,
// kept in 0.1 mm); the others keep their compiled limits.
void LoadShiftLimits(XQFHANDLE* file);
void LoadFinishingLimits(XQFHANDLE* file);
void LoadCoverInsertLimits(XQFHANDLE* file);
