// The result texts of the device open interface and the setting cipher's
// choice for this model.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadDeviceAccessMessages(const DEVICEDATAREAD& data);
void FreeDeviceAccessMessages();
