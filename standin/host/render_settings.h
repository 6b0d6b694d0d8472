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

// What a person does in the printing preferences of an installed printer
// for a setting that names an entry of the printer's own lists rather than
// a value of the record: wmdraft=1 is the watermark DRAFT of the printer's
// watermark list, ticked and chosen on the Watermarks page (the sheet
// prints only a watermark of its list). Drive actions (page_drive.h); empty
// for any other setting.
std::vector<std::wstring> SheetChoicesOf(const std::wstring& setting);

// Refuses a list of "name=value" that gives one name twice, as a settings
// file's repeated key is refused: which of the two was meant cannot be told.
// False with *error naming the setting and both entries.
bool RefuseRepeatedSettings(const std::vector<std::wstring>& settings, std::wstring* error);

// Pages on one sheet that the settings ask for (1 without N-up).
int SettingsPagesPerSheet(const OEMDEV& oem);

// One line per setting for the command's help.
std::wstring PrintSettingsHelp();
