// The list sections of a settings text: the ten per-page lists, the overlay
// form list, the personal and shared watermarks and their display order.
// Reads are gated by the restore flags; a read allocates only what a count
// inside the list's limit announces (a larger count fails the section).
#pragma once

#include <windows.h>

#include "dproc/uni/presets/exchange/codec/settings_field.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

void CodecInterSheet(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags);
void CodecOverlay(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags);
// `shared` selects [Watermark_Public], else [Watermark_Private].
void CodecWatermarks(CodecPass& pass, SettingsWorkRecord* work, bool shared, const uint8_t* flags);
void CodecWatermarkOrder(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags);

// Keys of a numbered row: prefix + number (from 1) + "." + member.
std::wstring RowKey(const WCHAR* prefix, uint32_t number, const WCHAR* member);
