// EasySetEntry: one preset in memory, its record and its settings text in
// one allocation from the local heap, and the builders that turn settings
// into entries and entries back into settings.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/presets/exchange/codec/preset_header.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"

struct EasySetEntry {
  uint32_t isDefault;  // 1 only for the built-in "Default" preset, never stored
  uint32_t kind;       // 0 shared, 1 personal
  EASYSETHEADER header;
  WCHAR* text;  // header.textBytes bytes right behind the record, no terminator
  EasySetEntry* previous;
  EasySetEntry* next;
};

// A new entry (isDefault and kind 0) with a copy of the header and the
// text; textBytes is set to `bytes`. Null when memory runs out.
EasySetEntry* MakePresetEntry(const EASYSETHEADER& header, const WCHAR* text, DWORD bytes);
void FreePresetEntry(EasySetEntry* entry);

// The preset's settings read into a work record under its restore flags.
// The text is read into a copy of `oem`, which takes the result only when the
// whole read succeeded; a monochrome driver forces colour mode 1. Null when
// the text cannot be read, or when it would give sound settings a value the
// model cannot take.
std::unique_ptr<SettingsWorkRecord> LoadPresetWork(HANDLE printer, const EasySetEntry& entry, OEMDEV* oem);

// The settings `oem` as a new preset, with the watermark lists and order,
// the overlay forms and the per-page lists of the session's work area (the
// lists it has loaded). Without a session the shared watermarks are the
// model's built-in ones and the others none; a per-page list the session
// does not hold carries the defaults of its number.
EasySetEntry* BuildPresetEntry(const WCHAR* name, const WCHAR* comment, const uint8_t* restoreFlags,
                               uint16_t isProtected, uint16_t iconShown, uint16_t iconIndex, HANDLE printer,
                               OEMDEV* oem, const SESSIONWORK* session = nullptr);

// A preset file's icon: "iconShown" and "iconIndex" of [EasySetName], which
// an export of this driver adds and readers of the format pass over. A
// file without them (or with values out of range) gives no icon.
inline constexpr const WCHAR* kIconShownKey = L"iconShown";
inline constexpr const WCHAR* kIconIndexKey = L"iconIndex";
inline constexpr int64_t kMaxPresetIconIndex = 255;
void WriteFileIcon(IniDoc* doc, const EASYSETHEADER& header);
void ReadFileIcon(const IniDoc* doc, EASYSETHEADER* header);

// A preset file as a new entry, its name and comment replaced when given,
// its icon the file's; the file's own sections are kept as they are,
// password texts emptied. Restore flags all clear. A file that cannot be
// read or repeats a section or a key gives null with a refusal note.
// With `whole` the file must be whole (IsWholePresetText).
EasySetEntry* ImportPresetFile(const WCHAR* path, const WCHAR* name, const WCHAR* comment, bool whole = false);
// True when a preset's text is whole: every [OEMDEV] key there with a
// value that fits its field and the model's range, and every list section it
// holds complete. A preset file from elsewhere is taken only whole, so a cut
// or damaged file never becomes a preset whose missing keys read as 0; the
// first fault is noted (refusal_note.h) with its line in the file.
bool IsWholePresetText(IniDoc* doc, const EASYSETHEADER& header);
// A document as it stands as a new entry (header read from it, flags clear).
EasySetEntry* PresetEntryFromDoc(const IniDoc* doc);
// The entry's header written back into its own text; the old entry is freed
// when the new one exists.
EasySetEntry* RewritePresetHeader(EasySetEntry* entry);

// Icons of the preset icon strip (bitmap 480 of the image library): its
// longer side over 16; 0 without the bitmap.
int GetPresetIconCount(HMODULE imageLibrary);
