// Names of the ten per-page lists, one per print type (the value), which the
// finishing area's load fills from the device data file.
#pragma once

#include "common/features/option_item.h"

extern OPTIONITEM144 g_opt_PerPageListNames[11];
