// The Layout page's N-up tables, option names and image-shift limits.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadLayoutPageData(const DEVICEDATAREAD& data);
