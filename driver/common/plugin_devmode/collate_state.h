// Whether the device can collate (the printer-data value "LDCol"), and
// whether a DEVMODE asks for collated copies.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

// The first collate row of the model whose value is 1 decides: need -1 gives
// 1; need 1 gives 1 when the device has its hard disk ("OpHDD" "EnaOpHDD") or
// memory card ("OpMemoryCard1" "EnaOpMemoryCard1COK"); anything else 0. 0
// without such a row.
DWORD GetDeviceCollateState(const DEVDESC& desc, const DEVOPTITEM* list, const DEVOPTION* opt);

// Whether collated copies are asked for: the public DEVMODE asks for them, or
// leaves collation off while the private settings ask for it. On a device
// that cannot collate the merge keeps only the public request (the private
// one is cleared), so every reader of a person's choice reads both.
bool CollationAsked(const DEVMODEW* publicDm, const OEMDEV& oem);
