// The captions of the preset detail view: the items of the device data's
// "Easy_ShowSetting" section, an "ES_" key and its text each, read on the
// first look-up of an attach and looked up by key ignoring case.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/model/attach/device_data_steps.h"

void LoadEasyShowSetting(const DEVICEDATAREAD& data);
void FreeEasyShowSetting();
// The text of the first item whose key equals `key` ignoring case, at most
// 259 characters; empty when none.
std::wstring GetEasyShowSettingText(const std::string& key);
