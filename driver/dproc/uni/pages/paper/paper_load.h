// The Basic page's option names: job retention and the server setting.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadPaperPageData(const DEVICEDATAREAD& data);
