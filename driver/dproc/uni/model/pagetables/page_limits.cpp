/*
 * Holds the working finishing and shift limits, where cover-insert ranges share the finishing
 * table; ResetPageLimits overwrites both tables, so it has to run before the loads.
 */
#include "dproc/uni/model/pagetables/page_limits.h"

constinit FINISHINGLIMITS g_FinishingLimits = kBuiltinFinishingLimits;
constinit SHIFTLIMITS g_ShiftLimits = kBuiltinShiftLimits;

void ResetPageLimits() {
  g_FinishingLimits = kBuiltinFinishingLimits;
  g_ShiftLimits = kBuiltinShiftLimits;
}

void LoadShiftLimits(XQFHANDLE* file) { ReadShiftLimits(file, &g_ShiftLimits); }

void LoadFinishingLimits(XQFHANDLE* file) { ReadFinishingLimits(file, &g_FinishingLimits); }

void LoadCoverInsertLimits(XQFHANDLE* file) { ReadCoverInsertLimits(file, &g_FinishingLimits); }
