// The edit fields' definitions (units, filters, ranges, lengths) read from
// the device data.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadEditFields(const DEVICEDATAREAD& data);
void FreeEditFields();
