// The [OEMDEV] section: every key of OemDevKeys() written from or read into
// a private settings record. Reading changes the record field by field, so
// callers read into a copy and keep it only when the whole read succeeded.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/presets/exchange/codec/settings_field.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"

// direction kCodecWrite or kCodecRead. `outputMethod` carries nOutputMethod
// (settings files, not presets); `restoreFlags` (8 bytes) gate a read.
BOOL CodecOEMDev(int direction, IniDoc* doc, BOOL outputMethod, OEMDEV* oem, const uint8_t* restoreFlags);
// The same as one step of a larger pass (whose key rules it follows).
void CodecOEMDevKeys(CodecPass& pass, BOOL outputMethod, OEMDEV* oem, const uint8_t* restoreFlags);

// Empties the password keys of a text's [OEMDEV] section where they hold a
// value, so the text can be stored where others read it.
BOOL BlankSecretKeys(IniDoc* doc);
