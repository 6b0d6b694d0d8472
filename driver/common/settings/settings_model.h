// What the settings rules read of the model besides the record itself: the
// device description, the device options and the factory defaults. Each
// library fills one from what it built at attach; tests fill one from the
// model's data file.
#pragma once

#include "common/contracts/ddproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

struct SETTINGSMODEL {
  const DEVDESC* desc;                               // null: an empty description
  const DEVOPTITEM* options;                         // device option list, or null
  const OEMDEV* builtinDefault;                      // the library's built-in default OEMDEV
  const DEVOPTION* defaultOption;                    // the library's default DEVOPTION
  PFN_DDProc_DeviceCapabilities deviceCapabilities;  // ZEPLOR_D's answer, null when not bound

  // The description the rules read: the empty one when the model has none.
  const DEVDESC& Desc() const { return DevDescOrEmpty(desc); }
};
