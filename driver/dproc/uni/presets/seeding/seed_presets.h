// Seeding at installation: the model's own presets become protected shared
// presets of a newly set-up printer, once per printer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"

inline constexpr const WCHAR* kSeededValue = L"SetEasySetPreset";

// Whether a shipped preset file fits this driver: version number 1, no
// language or the current one (case ignored), and the driver's model (the
// monochrome driver takes the colour driver's files: its name less " Mono").
bool SeedFileFits(const EASYSETHEADER& header, const WCHAR* driverName, bool monoDriver, const WCHAR* language);

// A protected shared preset from a shipped file: its [DriverInfo],
// [EasySetName] (empty name or comment from the device data's record, which
// then also gives the current language, the localised default watermark and
// the driver's substitution fonts) and [OEMDEV] over the built-in default.
// Keys the file leaves out keep the built-in default. Null when the file
// cannot be read or decoded.
EasySetEntry* BuildSeedPreset(const WCHAR* path, const std::vector<EasySetNameRecord>& names, const char* id,
                              const OEMDEV& builtin, const WCHAR* language);

// Whether a preset file is in the form of the shipped ones: no language
// (any language), [OEMDEV] naming only what differs from the factory
// settings, name and comment from the device data when empty.
bool IsShippedPresetForm(const EASYSETHEADER& header);
// A file of that form as this driver's preset (BuildSeedPreset over the
// built-in defaults, name and comment from the device data of the model
// when it ships the file); null when it cannot be read.
EasySetEntry* BuildShippedFormPreset(const WCHAR* path);
// The header of a preset file, an empty name and comment of a shipped file
// filled from the device data (as the file dialog shows it).
BOOL ReadPresetFileHeaderNamed(const WCHAR* path, EASYSETHEADER* header);

// The built-in default with the entry's [OEMDEV] values as the printer's
// reset default "EasySetFirstOEMDev" (state shared, the preset's name).
BOOL WriteFirstPresetOEMDev(HANDLE printer, const EasySetEntry& entry, const OEMDEV& builtin);

// The record's watermark takes the texts and font of the default watermark
// of the same key, when there is one.
void LocalizeDefaultWatermark(OEMDEV* oem);
// Keeps the substitution rows whose TrueType font the built-in table knows,
// with the built-in table's values, in the record's order.
void RemapSubstituteFonts(OEMDEV* oem, const OEMDEV& builtin);

// Seeds the printer's shared presets from the model's list in `dataFile`
// with files in `folder` (ending in a backslash). 1 when the presets are in
// place, now or from an earlier run.
BOOL SeedPrinterPresets(HANDLE printer, const WCHAR* dataFile, const std::wstring& folder);
