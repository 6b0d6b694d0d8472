// The ranges of the record that both plug-ins keep whenever a record comes
// from outside, and that an imported settings file must meet: the rows of
// oemdev_fields.h whose range is kept(...). The values every page, the job
// and the public DEVMODE fields read as they are.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

struct OEMRANGE {
  int low, high;
};

// The copies a job may ask for: the description's range, 1 to 9999 without one.
OEMRANGE CopiesRange(const DEVDESC* desc);

// Puts every kept field inside its range: copies out of range are held to
// it, another field out of range takes the value of `defaults`. true when a
// field changed.
bool KeepRecordRanges(const DEVDESC* desc, const OEMDEV& defaults, OEMDEV* oem);

// Whether every kept field is inside its range.
bool InKeptRanges(const DEVDESC* desc, const OEMDEV& oem);
