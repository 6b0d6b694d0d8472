// The job's private settings made safe before anything of the job reads
// them, and the same ranges asked of settings read from a file. The host
// hands the plug-in whatever DEVMODE the application gave; a record that is
// not this model's (header, size, model, checksum) is replaced by the
// model's defaults, and every field the job reads is put back within its
// range. Each change leaves a trace line.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/settings/value_limits.h"

// What a record is checked against: the description (paper ids, copies),
// the ranges the pages offer (image shifts, binding margins, pages per part
// of a divided output) and the model's defaults that replace what is out of
// range.
struct JOBLIMITS {
  const DEVDESC* desc;
  HANDLE printer;  // for the printer's own forms (paper ids with 0x1000)
  const PAGELIMITS* pages;
  const OEMDEV* defaults;

  // The description checked against: the empty one when there is none.
  const DEVDESC& Desc() const { return DevDescOrEmpty(desc); }
};

// What the check did.
enum class JobSettingsResult { kKept, kCorrected, kReplaced };

// Checks `oem` in place; its checksum is fresh afterwards whenever it changed.
JobSettingsResult CheckJobSettings(OEMDEV* oem, const JOBLIMITS& limits);

// The first field (its member path, as the settings file's key spells it)
// that the check above would change, or null when all are in range. Without
// `pages` the ranges the pages offer are not checked.
const WCHAR* FindFieldOutOfRange(const OEMDEV& oem, const JOBLIMITS& limits);
