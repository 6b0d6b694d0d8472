// IniDoc: the order-keeping text document behind every settings text (the
// settings files, preset files, stored preset texts and the printer's
// default-settings text). Ordered sections of ordered lines; a line keeps its
// raw text, so comments, blank lines and keys that nobody reads survive a
// read and a write. Typed get and set by section and key; files are UTF-8
// with a byte-order mark, lines end with CR LF.
//
// Every operation answers FALSE or null on failure and sets the thread's last
// error (ERROR_INVALID_PARAMETER for missing or empty arguments).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/handles/handles.h"

struct IniDoc;
void IniFree(IniDoc* doc);

// Owns a document for a scope.
struct IniDocFree {
  void operator()(IniDoc* doc) const { IniFree(doc); }
};
using IniDocPtr = std::unique_ptr<IniDoc, IniDocFree>;
// Owns a text handed out by IniToText.
using IniTextPtr = GlobalBlock<WCHAR>;

// Longest key kept from a line; longer keys are cut.
inline constexpr int kIniKeyChars = 1023;
// Longest value kept from a line and read back by IniGetString. Large enough
// for a 519-character path whose every character is escaped.
inline constexpr int kIniValueChars = 4095;
// Longest section name taken from a header line.
inline constexpr int kIniSectionChars = 255;
// Largest file IniReadFile reads: a settings file is a few hundred
// kilobytes; anything far larger is not one.
inline constexpr DWORD kIniMaxFileBytes = 4u << 20;

// Drops the zeros after the last line of `text` (a file padded to a size).
// A zero inside the text is no text: false, after noting its line, section
// and key (refusal_note.h).
bool DropTrailingZeros(std::wstring* text);

IniDoc* IniCreate();
// Lines end at LF (a CR right before it belongs to the line end); the last
// line needs no line end, a CR ending it belongs to no value either. Null for a missing text or a count of 0.
IniDoc* IniParseText(const WCHAR* text, size_t count);
// Reads a whole UTF-8 file (a leading byte-order mark is skipped). Refuses
// files above kIniMaxFileBytes (ERROR_FILE_TOO_LARGE) and bytes that are not
// UTF-8 (ERROR_NO_UNICODE_TRANSLATION); an empty file, or one that parses to
// nothing, fails with ERROR_INVALID_DATA. A zero byte before the last text
// fails with ERROR_INVALID_DATA too, after noting its line, section and key
// (refusal_note.h); zeros after the last line are dropped.
IniDoc* IniReadFile(const WCHAR* path);
// A new UTF-16 text without terminator (free it with GlobalFree); *bytes, when
// given, receives its size. Null for an empty document.
WCHAR* IniToText(const IniDoc* doc, DWORD* bytes);
// Replaces the file with EF BB BF and the UTF-8 text. TRUE when all was written.
BOOL IniWriteFile(const IniDoc* doc, const WCHAR* path);

// The raw value of the first key line `key` in the first section `section`,
// or `fallback` (null: empty) when it is missing or empty; at most size-1
// characters, the rest of the buffer zeroed.
BOOL IniGetValue(const IniDoc* doc, const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* buffer,
                 DWORD size);
// Replaces the line of the first such key in place, or appends "key=value"
// at the end of the section (made at the end of the document when missing).
BOOL IniSetValue(IniDoc* doc, const WCHAR* section, const WCHAR* key, const WCHAR* value);
// Quoted with backslash escapes for line feed, carriage return, both quotes
// and the backslash.
BOOL IniSetString(IniDoc* doc, const WCHAR* section, const WCHAR* key, const WCHAR* text);
BOOL IniSetStringA(IniDoc* doc, const WCHAR* section, const WCHAR* key, const char* text);
// The unquoted, unescaped text; a missing key leaves the buffer as it was.
BOOL IniGetString(const IniDoc* doc, const WCHAR* section, const WCHAR* key, WCHAR* buffer, DWORD size);
// As IniGetString, then in the ANSI code page into `bytes` bytes (terminator
// included): FALSE with ERROR_INSUFFICIENT_BUFFER when it does not fit, the
// buffer then holding an empty text. A missing key gives an empty text.
BOOL IniGetStringA(const IniDoc* doc, const WCHAR* section, const WCHAR* key, char* buffer, DWORD bytes);
BOOL IniSetInt(IniDoc* doc, const WCHAR* section, const WCHAR* key, int32_t value);
// The decimal number at the start of the value (sign and leading blanks
// allowed); 0 for a missing, empty or quoted value.
BOOL IniGetInt(const IniDoc* doc, const WCHAR* section, const WCHAR* key, int32_t* value);

// Whether the first section `section` has a key line `key` with a value.
bool IniHasValue(const IniDoc* doc, const WCHAR* section, const WCHAR* key);

// The line (from 1) of the text a key was read from; the line of its
// section's header when the key is missing; 0 when neither was read.
int IniKeyLine(const IniDoc* doc, const WCHAR* section, const WCHAR* key);

// A section or a key of one section given a second time: only the first
// would be read, so a file with one is refused.
struct IniRepeat {
  std::wstring section;
  std::wstring key;  // empty for a section given twice
  int line;          // the second
  int firstLine;
};
// True (with where) when the text repeats a section or a key of a section.
bool IniFindRepeat(const IniDoc* doc, IniRepeat* repeat);

// Whether the text has a section of that name.
bool IniHasSection(const IniDoc* doc, const WCHAR* section);

// Read-only walk for checks and tests: the sections in order, each with its
// name and lines (kind 0 comment, 1 key line, 2 other line).
struct IniLineView {
  const WCHAR* raw;
  int kind;
  const WCHAR* key;
  const WCHAR* value;
};
size_t IniSectionCount(const IniDoc* doc);
const WCHAR* IniSectionName(const IniDoc* doc, size_t section);
size_t IniLineCount(const IniDoc* doc, size_t section);
IniLineView IniLineAt(const IniDoc* doc, size_t section, size_t line);
