// What the page prologue reads from the device data: the texts every
// document page shares (with the preset names among them) and the tab tips.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadCommonTexts(const DEVICEDATAREAD& data);
void LoadTabTips(const DEVICEDATAREAD& data);
