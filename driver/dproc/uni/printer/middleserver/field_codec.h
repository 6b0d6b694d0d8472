// One middle-server field record to its stored form and back. Every text is
// held in the AES stored form (the printer's key choice); numbers are written
// as decimal text first. Unpacking checks every stored length against its
// field before deciphering and answers false for a record that no packing
// could have produced (a length out of its field, a text that does not
// decipher, an option count above 20); the field record is then zeroed.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/printer/middleserver/middle_server_setting.h"

void PackMiddleServerField(HANDLE printer, const MSFIELD* field, CIFIELD* stored);
bool UnpackMiddleServerField(HANDLE printer, const CIFIELD* stored, MSFIELD* field);

// An option list (count byte, 20 entries) to its 4,002-byte stored form and
// back; a count above 20 is stored as 20.
void PackOptionList(HANDLE printer, const uint8_t* list, uint8_t* stored);
bool UnpackOptionList(HANDLE printer, const uint8_t* stored, uint8_t* list);

// One text stored in place: at most `storedBytes - 1` bytes of `text`
// enciphered into the zeroed field, its length (0 when enciphering failed)
// written as int16 at `length`.
void StoreCipherText(HANDLE printer, const char* text, size_t n, uint8_t* field, size_t storedBytes, uint8_t* length);
// The plain text of a stored field into `out` (room for `kept` characters
// and the terminator); false when the length does not fit the field or the
// text does not decipher. Plain copies are wiped.
bool ReadCipherText(HANDLE printer, const uint8_t* field, size_t storedBytes, const uint8_t* length, char* out,
                    size_t kept);
