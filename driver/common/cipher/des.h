// DES (FIPS 46-3) block primitive and its ECB use by the cipher module.
#pragma once

#include <cstddef>
#include <cstdint>

struct DESSCHEDULE {
  uint64_t roundKeys[16];  // 48-bit round keys in the order of use
};

inline constexpr size_t kDesBlockSize = 8;

// Builds the key schedule from 16 key nibbles, the most significant nibble of
// the first key byte first; `encipher` 1 gives enciphering order, 0 deciphering
// order. Parity bits play no part.
void DesSetKey(DESSCHEDULE* schedule, const uint8_t nibbles[16], int encipher);
// Enciphers or deciphers one 8-byte block in place, as the schedule's order says.
void DesCryptBlock(const DESSCHEDULE* schedule, uint8_t block[kDesBlockSize]);

// ECB over whole 8-byte blocks with an 8-byte key (no key order applied).
// Enciphering with `pad` appends p bytes of value p (1..8) behind `length`
// bytes, so the buffer must hold length rounded down to 8 plus 8; without it a
// trailing partial block stays as it is. Returns the cipher length.
size_t DesEcbEncrypt(const uint8_t key[8], uint8_t* buffer, size_t length, bool pad);
// Deciphers the whole blocks of `length`; with `unpad`, checks the padding
// (p in 1..8, all p bytes equal p) before it clears it. Returns the text
// length, or -1 for a length below one block or damaged padding, with the
// buffer's `length` bytes cleared.
ptrdiff_t DesEcbDecrypt(const uint8_t key[8], uint8_t* buffer, size_t length, bool unpad);
