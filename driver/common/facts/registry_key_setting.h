// The vendor word of the per-user registry paths, as the model's device data
// file names it (section "RegistryKeySetting", row "VendorName"). Both
// plug-ins read it while they load the device data file.
#pragma once

#include "common/xqf/xqf_reader.h"

// Every "VendorName" row replaces the vendor word (a later row wins); a file
// without the section, or rows that cannot be read, leave it as it is.
void ReadRegistryKeySetting(XQFHANDLE* file);
