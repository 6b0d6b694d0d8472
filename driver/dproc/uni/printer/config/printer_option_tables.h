// Option tables of the printer pages whose names the attach fills from the
// device data file.
#pragma once

#include "common/features/option_item.h"

// The device-management tool's web connection.
extern OPTIONITEM144 g_opt_Orbisline[2];
