// The middle-server dialog's texts, read with the device data.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadMiddleServerTexts(const DEVICEDATAREAD& data);
