// The Finishing and Cover pages' option names and limits, and the names of
// the per-page lists.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadFinishingPageData(const DEVICEDATAREAD& data);
