// The Quality page's colour and quality option lists, the short profile
// lists and the destination lists of the colour settings.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadQualityPageData(const DEVICEDATAREAD& data);
