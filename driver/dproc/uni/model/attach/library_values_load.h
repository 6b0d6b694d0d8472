// The consumables and download-manager settings, the
// web shop switch and the vendor word.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadLibraryValues(const DEVICEDATAREAD& data);
