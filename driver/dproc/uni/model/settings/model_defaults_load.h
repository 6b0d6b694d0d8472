// The factory settings, the device option list and the media type lists
// built from the device data, and the description's finishing rows sorted.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadModelDefaults(const DEVICEDATAREAD& data);
void FreeModelDefaults();
