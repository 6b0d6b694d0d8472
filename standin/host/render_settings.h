// Settings a user of the stand-in chooses for one print, as "name=value",
// applied to the job's DEVMODE and its private settings the way the
// printing preferences would set them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"

// Applies one "name=value"; false with *error set for an unknown name or a
// value out of range.
bool ApplyPrintSetting(const std::wstring& setting, DEVMODEW* dm, OEMDEV* oem, std::wstring* error);

// Refuses a list of "name=value" that gives one name twice, as a settings
// file's repeated key is refused: which of the two was meant cannot be told.
// False with *error naming the setting and both entries.
bool RefuseRepeatedSettings(const std::vector<std::wstring>& settings, std::wstring* error);

// Pages on one sheet that the settings ask for (1 without N-up).
int SettingsPagesPerSheet(const OEMDEV& oem);

// One line per setting for the command's help.
std::wstring PrintSettingsHelp();
