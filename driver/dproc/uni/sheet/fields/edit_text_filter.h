// The character filters of an edit field, and the ANSI side of its text.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/sheet/fields/edit_field_defs.h"

CharClass ClassOf(WCHAR c);
// Removes from `text` every character its class's filter does not allow;
// the number removed.
int FilterEditText(const EDITFIELDDEF& def, std::wstring* text);
// Whether the filters would remove any character.
bool WouldFilterRemove(const EDITFIELDDEF& def, const std::wstring& text);

// The text in the ANSI code page `codePage` (CP_ACP for the system's).
std::string ToAnsi(const std::wstring& text, UINT codePage = CP_ACP);
std::wstring FromAnsi(const std::string& text, UINT codePage = CP_ACP);
// An ANSI field of `size` bytes, not always terminated, as wide text (read
// up to its terminator, never past the field).
std::wstring AnsiFieldText(const char* field, size_t size);
// At most `maxBytes` bytes; a double-byte character the cut would split is
// removed whole.
std::string CutAnsiText(const std::string& text, size_t maxBytes, UINT codePage = CP_ACP);
