// The checks an imported settings file passes before anything is stored:
// its header against the running driver, and every value against the
// model's limits. The printer's own device options are read here too.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/presets/exchange/codec/oemdev_fits.h"
#include "dproc/uni/presets/exchange/codec/preset_header.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "common/settings/settings_model.h"

// The header a settings export writes: this driver's model, version,
// language, version number 1 and the name "DD-SETTING".
void FillExportHeader(HANDLE printer, EASYSETHEADER* header);

// 13 when versionnum is not 1; else 10 when the model is not the printer's
// driver name (case counts); else 11 when the language differs from this
// library's (case ignored); else 0.
uint32_t CheckSettingsHeader(HANDLE printer, const EASYSETHEADER* header);

// "DevOption" (968 bytes); the built-in default when the printer has none.
// 0, or 4 when it cannot be read.
uint32_t ReadPrinterDevOption(HANDLE printer, DEVOPTION* opt);

// A settings or preset file read for an import: a new refusal note begun,
// and a file that cannot be read or gives a section or a key twice refused
// (null) with its note.
IniDoc* ReadSettingsText(const std::wstring& path);
// Notes why the file at `path` could not be read or written (the error
// IniReadFile or IniWriteFile set); a device's name or a path too long is
// named as such whatever the error.
void NoteFileError(DWORD error, const WCHAR* path);

// Reads a settings file into the work record as an import takes it: whole
// (every key there, none twice), its header first (a file of
// another driver, language or version is refused before its values are
// looked at), then every section. The document is handed out when asked for.
// kSprinstDone or the result code.
uint32_t DecodeSettingsFile(const std::wstring& path, HANDLE printer, SettingsWorkRecord* work, IniDocPtr* keep);

// Whether every value of a decoded file (`work`) is one the model takes:
// the private settings (each in the range, list or options the job keeps it
// to), the device options, the custom papers (`papers`, null when the
// operation does not take them) and the watermarks' fonts (one this
// computer has). The first value that is not is noted with its section, key
// and line in `doc`, and false returned.
bool ImportedValuesFit(const IniDoc* doc, HANDLE printer, const SETTINGSMODEL& model, const SettingsWorkRecord& work,
                       const CUSTOMPAPERDATA* papers);
