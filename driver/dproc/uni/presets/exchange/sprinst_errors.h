// Texts of the settings exchange's result codes, read from the device data
// file at attach and freed at detach.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"

#include <cstdint>

#include "common/xqf/xqf_reader.h"

// For every item of "DDQOR_ErrMsg" whose key is one of the result keys
// ("ERMSG_00" to "ERMSG_14", "ERMSG_XX") its ASCII text, the first item of a
// key winning; a missing section leaves every text unset.
void LoadSprinstErrorMessages(XQFHANDLE* file);
// The device data load's step that reads them.
void LoadSettingsFileMessages(const DEVICEDATAREAD& data);
void FreeSprinstErrorMessages();

// The text of a result code from 0 to 14 when it is set, else that of
// "ERMSG_XX", else an empty text; never null.
const char* GetSprinstErrorText(uint32_t code);
