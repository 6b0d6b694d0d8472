// A password taken into its stored field, enciphered: the field and its
// length change only when the text could be enciphered, and the plain text
// never stays in memory the caller keeps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The text in the system's code page, enciphered for `printer` into `field`
// (`bytes` long, the rest zeroed) with its enciphered length. False when the
// text does not fit or cannot be enciphered: the field and length stay.
bool EncipherPasswordField(HANDLE printer, const std::wstring& text, char* field, size_t bytes, int16_t* length);
