// The staple and hole-punch positions the model allows against each binding
// position, filled into the description's finishing rows at attach.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"

// Fills the position values of the staple and hole-punch rows. Gives 1.
BOOL SortFinishOptionRows(DEVDESC& desc);
