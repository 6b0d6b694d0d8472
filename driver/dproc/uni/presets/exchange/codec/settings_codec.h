// The settings text as a whole: its header sections [DriverInfo] and
// [EasySetName], then the sections of the settings and their lists, all
// through one codec for both directions.
#pragma once

#include <windows.h>

#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/presets/exchange/codec/settings_field.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

inline constexpr int32_t kSettingsVersionNum = 1;
inline constexpr WCHAR kSettingsSystem[] = L"Windows NT x64";
inline constexpr WCHAR kExportPresetName[] = L"DD-SETTING";

// Name and comment that the device data gives a seeded preset, used when
// the text's own are empty.
struct EasySetNameRecord {
  char id[260];
  WCHAR name[32];
  WCHAR comment[256];
};
static_assert(sizeof(EasySetNameRecord) == 836);

// [DriverInfo] and [EasySetName] against the header. On reading, *usedFallback
// (when given) tells whether a fallback name or comment was taken; a text
// without [DriverInfo] reads as version number 0.
BOOL CodecHeader(int direction, IniDoc* doc, const EasySetNameRecord* fallback, EASYSETHEADER* header,
                 BOOL* usedFallback);

// A settings file: every section, all restore flags set, nOutputMethod
// included. Every key is attempted; FALSE with the last failure's error.
BOOL SettingsCodec(int direction, IniDoc* doc, SettingsWorkRecord* work);
// As SettingsCodec; with `requireAll` a read fails for any key that the
// file lacks (a cut or hand-shortened file), none reading as 0.
BOOL SettingsCodecPass(int direction, IniDoc* doc, SettingsWorkRecord* work, bool requireAll);
// A preset text: the header, [OEMDEV] without nOutputMethod under the
// header's restore flags, and the list sections.
BOOL PresetCodec(int direction, IniDoc* doc, SettingsWorkRecord* work);
// As PresetCodec; with `wholeSections` a read fails when a section that
// stands in the text lacks one of its keys (a cut list) or a row its count
// announces.
BOOL PresetCodecPass(int direction, IniDoc* doc, SettingsWorkRecord* work, bool wholeSections);
