// The life of a private settings record beside the public DEVMODE that
// carries it: reset to the printer's first settings, the merge of a public
// DEVMODE from another application, and the public fields written back from
// the record.
#pragma once

#include <windows.h>

#include "common/settings/settings_model.h"

inline constexpr const WCHAR* kEasySetFirstValue = L"EasySetFirstOEMDev";

// 1 when the printer's driver name ends with "Mono" (case counts); the
// printer is opened by name when no handle is given.
BOOL IsMonoDriverPrinter(HANDLE printer, const WCHAR* printerName);

// The record carries this model's header (sizes, signature, version, model
// and language names); the checksum is not asked, working copies lack it.
bool HasOwnOEMDevHeader(const OEMDEV& oem, const OEMDEV& builtin);

// The printer's first settings: the built-in default, monochrome for the
// monochrome driver, replaced by the printer data "EasySetFirstOEMDev" when
// that is exactly one record long and carries this model's header.
void ResetToFirstSettings(const SETTINGSMODEL& model, OEMDEV* oem, const WCHAR* printerName);

// Writes the public fields from the record. TRUE when the paper is in the
// combined list (dmFormName then names it); otherwise DM_FORMNAME is cleared.
BOOL UpdateCmnDModeArea(const SETTINGSMODEL& model, DEVMODEW* dm, const OEMDEV& oem, const DEVDMODE* devDMode,
                        const WCHAR* printerName);

// Applies the fields that `in`'s dmFields marks, within the model's limits,
// normalises, and writes `out`'s public fields. A record without this
// model's header is first replaced by the printer's first settings.
BOOL MergeDMode(const SETTINGSMODEL& model, DEVMODEW* out, OEMDEV* oem, const DEVMODEW& in, const WCHAR* printerName,
                const DEVOPTION* devOption);
