// Which of the device's optional features are on, as the injection writers
// and the PJL header ask for them by a small index.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

enum DevDescFlagIndex : int {
  kFlagBookletPrint = 0,
  kFlagImageShiftPrint = 1,
  kFlagFCoverPrint = 2,
  kFlagBCoverPrint = 3,
  kFlagOHPPrint = 4,
  kFlagSeparatorByDriver = 5,  // "SeparatePagePrint" is "Driver"
  kFlagAccountTrackSetting = 6,
  kFlagMultiDepartmentMng = 7,
  kFlagSeparatorSupported = 8,  // "SeparatePagePrint" is not "Disable"
};

// The feature's value in the device description (0 while there is none);
// any index outside 0..8 answers 1.
int GetDevDescFlag(int index);

// Separator pages are due for the job: supported, made by the driver and
// chosen in the job's settings. CoverPrinter.nSeparatorMode then says start
// page (2) or end page (3).
BOOL IsSeparatorPageEnabled(const render::RenderJob& job);
