// The job's private settings made safe before anything of the job reads
// them. The host hands the plug-in whatever DEVMODE the application gave;
// a record that is not this model's (header, size, model, checksum) is
// replaced by the model's defaults, and every field the job reads is put
// back within its range. Each change leaves a trace line.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

// Limits of the image shifts (0.1 mm) and binding margins (millimetres),
// and of both in hundredths of an inch, as the model's description gives
// them ("ImgShiftPrn_FrontH" and its three siblings, "BindShift_Front" and
// "BindShift_Back"), and of the pages per part of a divided output
// ("DivideFinish").
struct SHIFTLIMITS {
  int16_t minimum[6];  // front x, front y, back x, back y, binding front, binding back
  int16_t maximum[6];
  int16_t minimumInch[6];
  int16_t maximumInch[6];
  int16_t divideMinimum, divideMaximum;
};

// What a record is checked against: the description (paper ids, copies),
// the shift limits and the model's defaults that replace what is out of range.
struct JOBLIMITS {
  const DEVDESC* desc;
  HANDLE printer;  // for the printer's own forms (paper ids with 0x1000)
  const SHIFTLIMITS* shifts;
  const OEMDEV* defaults;
};

// What the check did.
enum class JobSettingsResult { kKept, kCorrected, kReplaced };

// Checks `oem` in place; its checksum is fresh afterwards whenever it changed.
JobSettingsResult CheckJobSettings(OEMDEV* oem, const JOBLIMITS& limits);
