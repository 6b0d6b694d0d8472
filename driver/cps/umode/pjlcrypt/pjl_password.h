// Secrets of the PJL job header (job, user and department passwords and any
// value whose placeholder asks for a cipher), enciphered the way the device
// expects them: the device description chooses AES, DES or none, the model
// family the key. Nothing here logs, shows or keeps a secret; buffers that
// held one are wiped.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/devoption/devoption.h"

// Enciphers the text in `buffer` in place and answers the length of the
// result (terminated when room is left); the text's own length when the
// device uses no cipher; 0 when there is no text or enciphering fails (then
// the buffer no longer holds the text).
int32_t EncryptPJLPassword(HANDLE printer, const DEVOPTION* options, const DEVOPTITEM* list, char* buffer,
                           uint32_t limit);

// The DES form: the text padded with "+" to 64 characters (a longer text is
// not padded and only its first 64 characters count), enciphered with
// padding to 72 bytes. 0 when the limit is below 72 or the cipher fails.
int32_t EncryptPasswordPadded(char* buffer, uint32_t limit, int32_t keyId, int32_t modelId);

// What the header writes for a secret: `secret` enciphered and written as
// upper-case hexadecimal ("%02X" per byte), or as it stands when the device
// uses no cipher, into `out` (terminated). A secret is never cut: when its
// final form is longer than `maxChars` or than `outSize` - 1, or cannot be
// enciphered, the answer is 0 with `out` empty, and the line that asked for
// it is left out. Without a cipher a secret holding a byte that could end
// its quoted value (see StripPjlUnsafeBytes) is refused the same way.
BOOL FormatPJLSecret(HANDLE printer, const DEVOPTION* options, const DEVOPTITEM* list, const char* secret,
                     size_t maxChars, char* out, size_t outSize);
