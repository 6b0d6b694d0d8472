// The printer pages' option names.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadPrinterPagesData(const DEVICEDATAREAD& data);
