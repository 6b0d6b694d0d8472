// Why the last settings or preset file read was refused: where (the
// file, the section, the key, the line) and what was wrong. A reader notes
// the first fault it meets; the note goes to the trace at once and is shown
// after the refusal's own message ("The settings file cannot be read."),
// so the user can find the line.
#pragma once

#include <windows.h>

#include <string>

// Starts a new read of `file`: the earlier note is forgotten.
void BeginRefusalNote(const WCHAR* file);
// Notes the fault unless one was noted since BeginRefusalNote. `section`,
// `key` may be null or empty; `line` 0 when unknown.
void NoteRefusal(const WCHAR* section, const WCHAR* key, int line, const WCHAR* what);
// The note as one sentence ("[OEMDEV] nCopies, line 12: ..."); empty when
// nothing was noted. One note for the process (the last file read).
std::wstring RefusalNote();
// `message` followed by the note on a line of its own (the message alone
// when nothing was noted).
std::wstring WithRefusalNote(const std::wstring& message);
