// One key of a settings text bound to one field of a record: the value
// forms that every settings section uses, written and read through the same
// routine so both directions agree.
//
// Values from a text are checked before anything is stored: an integer must
// be a decimal number inside its field's range, a text must fit its field;
// otherwise the key fails with ERROR_INVALID_DATA and its field keeps its
// value. A missing key is no failure: integers read as 0, UTF-16 texts keep
// the field, ANSI texts empty it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "dproc/uni/presets/exchange/text/ini_doc.h"

enum class FieldForm : uint8_t { S8, U8, S16, U16, S32, U32, Text, TextA };

// Bytes of an integer form; 0 for the text forms.
int FieldFormBytes(FieldForm form);
bool FieldFormSigned(FieldForm form);

// A field of a record: `size` is the width in characters for Text and in
// bytes for TextA (terminator included), unused for integers.
struct FieldSpec {
  FieldForm form;
  uint32_t offset;
  uint16_t size;
};

inline constexpr int kCodecWrite = 1;
inline constexpr int kCodecRead = 0;

// One pass of a codec over a document: every key is attempted; the pass
// fails when any key failed, remembering the error of the last one.
struct CodecPass {
  int direction;
  IniDoc* doc;
  bool ok = true;
  DWORD lastError = ERROR_SUCCESS;
  // A whole settings file is read: a key that is missing or has no value
  // fails (ERROR_INVALID_DATA) instead of reading as 0 or leaving its field.
  bool requireAll = false;
  // A preset file is read: a section that stands in the text must be whole
  // (a cut list), while a section it lacks reads as empty.
  bool requireInSections = false;

  // The key being read (set as each key is begun), for the note of a
  // refusal.
  const WCHAR* section = nullptr;
  std::wstring key = std::wstring();

  bool writing() const { return direction == kCodecWrite; }
  // Records the thread's last error (ERROR_INVALID_DATA when none is set).
  // A read notes the first fault with the key being read, its line and
  // `what` (see refusal_note.h).
  void Fail(const WCHAR* what = nullptr);
  // Begins a key: Fail then names it.
  void At(const WCHAR* sectionName, const std::wstring& keyName) {
    section = sectionName;
    key = keyName;
  }
  // The pass's result, with the thread's last error set to the last failure.
  BOOL Result() const;
};

// Whether a read may go on with the key: always, unless the pass requires
// every key and this one is missing (the pass then fails).
bool Present(CodecPass& pass, const WCHAR* section, const WCHAR* key);

// Writes or reads one key against the field at base + spec.offset.
void CodecField(CodecPass& pass, const WCHAR* section, const WCHAR* key, void* base, const FieldSpec& spec);

// Reads an integer key strictly: TRUE with 0 when missing or empty; FALSE
// (ERROR_INVALID_DATA) when the value is not a decimal number in [low, high].
// The pass's form checks presence first.
bool ReadCheckedInt(const IniDoc* doc, const WCHAR* section, const WCHAR* key, int64_t low, int64_t high,
                    int64_t* value);

// A list's count key: written as an unsigned 32-bit number; read as one that
// must lie in [0, limit]. Returns the count (0 after a failure).
uint32_t CodecCount(CodecPass& pass, const WCHAR* section, const WCHAR* key, uint32_t count, uint32_t limit);
