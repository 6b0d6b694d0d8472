// Minimum and maximum of the numeric fields of the layout and finishing
// dialogs: the library's own copy, built in and replaced by the device data
// file's ranges at attach (the ranges and their reader are those the print
// job is checked against, common/settings/value_limits.h).
#pragma once

#include "common/settings/value_limits.h"
#include "common/xqf/xqf_reader.h"

extern FINISHINGLIMITS g_FinishingLimits;
extern SHIFTLIMITS g_ShiftLimits;

// Puts the built-in limits back (the tables start with them).
void ResetPageLimits();
// The ranges of the sections the file has; the others keep their built-in
// limits.
void LoadShiftLimits(XQFHANDLE* file);
void LoadFinishingLimits(XQFHANDLE* file);
void LoadCoverInsertLimits(XQFHANDLE* file);
