// The option names of the header and footer, numbering, date and time and
// copy-protection dialogs, and the copy-protection lists.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadStampsData(const DEVICEDATAREAD& data);
