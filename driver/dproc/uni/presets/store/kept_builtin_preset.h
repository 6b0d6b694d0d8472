// The built-in "Default" preset as last made, kept for the library's attach
// with the bytes of everything it was made from: the next sheet of the same
// printer takes a copy instead of writing the printer's default settings out
// as a settings text again. A change of any of those bytes (the printer's
// default-settings text, its default settings, the driver, version and
// language of the header, the model's tables the text carries) makes it anew;
// the detach frees it.
#pragma once

#include <windows.h>

#include <vector>

#include "dproc/uni/presets/exchange/entries/preset_entry.h"

// A copy of the kept preset when it was made from exactly `source`; null
// otherwise (or when memory runs out).
EasySetEntry* CopyKeptBuiltinPreset(const std::vector<BYTE>& source);
// Keeps a copy of `entry` as made from `source`, in place of the one kept.
void KeepBuiltinPreset(std::vector<BYTE> source, const EasySetEntry& entry);
// Frees the kept preset.
void ForgetKeptBuiltinPreset();
