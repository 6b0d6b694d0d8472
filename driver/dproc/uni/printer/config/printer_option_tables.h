// Option tables of the printer pages and of the per-page lists whose names
// the attach fills from the device data file.
#pragma once

#include "common/features/option_item.h"

// The device-management tool's web connection.
extern OPTIONITEM144 g_opt_Orbisline[2];
// Names of the ten per-page lists, one per print type (the value).
extern OPTIONITEM144 g_opt_PerPageListNames[11];
