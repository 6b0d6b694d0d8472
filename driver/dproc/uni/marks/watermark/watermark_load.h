// The overlay texts and option names, the watermark fonts, option names and
// default watermarks.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadWatermarkPageData(const DEVICEDATAREAD& data);
