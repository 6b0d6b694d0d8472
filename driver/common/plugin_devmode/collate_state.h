// Whether the device can collate: the printer-data value "LDCol".
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

// The first collate row of the model whose value is 1 decides: need -1 gives
// 1; need 1 gives 1 when the device has its hard disk ("OpHDD" "EnaOpHDD") or
// memory card ("OpMemoryCard1" "EnaOpMemoryCard1COK"); anything else 0. 0
// without such a row.
DWORD GetDeviceCollateState(const DEVDESC* desc, const DEVOPTITEM* list, const DEVOPTION* opt);
