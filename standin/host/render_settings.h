// Settings a user of the stand-in chooses for one print, as "name=value",
// applied to the job's DEVMODE and its private settings the way the
// printing preferences would set them.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"

// Applies one "name=value"; false with *error set for an unknown name or a
// value out of range.
bool ApplyPrintSetting(const std::wstring& setting, DEVMODEW* dm, OEMDEV* oem, std::wstring* error);

// Pages on one sheet that the settings ask for (1 without N-up).
int SettingsPagesPerSheet(const OEMDEV& oem);

// One line per setting for the command's help.
std::wstring PrintSettingsHelp();
