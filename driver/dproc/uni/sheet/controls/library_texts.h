// Texts of the user-interface library's own data: the language tag that
// labels stored and exported settings and the "MessageStr" texts, read from
// what the library loaded at attach.
#pragma once

#include <windows.h>

// The language tag of the model's country ("EN-US", or four upper-case
// hexadecimal digits) in one library-wide buffer that the next call
// overwrites; callers copy it at once.
const WCHAR* GetLanguageTag();

// Slot n of the "MessageStr" block, at most size - 1 characters (size at
// most 290), with every "\n" marker a blank and a line feed.
void LoadMessageString(int slot, WCHAR* dst, size_t size);
