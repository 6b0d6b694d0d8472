// Trace lines for whoever debugs the driver: written with OutputDebugStringW,
// each beginning with the name of the library that writes it ("ZEPLOR_G: "),
// and silent unless the environment variable ZEPLOR_TRACE is 1 (looked up at
// each line, so a process may switch it at any time). Under Wine,
// WINEDEBUG=+debugstr prints them. Lines name codes, files and settings; never
// a password, a key or any other secret.
#pragma once

#include <windows.h>

// True when ZEPLOR_TRACE is 1 in this process.
bool TraceEnabled();

// One line, printf-style; nothing when tracing is off.
void Trace(const WCHAR* format, ...);

// The prefix of a job's note: a trace line that tells the person whose job it
// is what the driver printed otherwise than the settings asked, and why
// ("ZEPLOR_G: note: ..."). A host that listens shows these to its user.
inline constexpr WCHAR kTraceNotePrefix[] = L"note: ";

// One note line, printf-style; nothing when tracing is off.
void TraceNote(const WCHAR* format, ...);
