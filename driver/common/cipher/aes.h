// AES (FIPS 197) block primitive and CBC chaining. The cipher module uses it
// with 32-byte keys only; the schedule still accepts the three key lengths of
// the standard.
#pragma once

#include <cstddef>
#include <cstdint>

struct AESSCHEDULE {
  int rounds;              // 10, 12 or 14
  int keyWords;            // 4, 6 or 8
  uint32_t roundKeys[60];  // expanded key, big-endian words
};

inline constexpr size_t kAesBlockSize = 16;

// 0 on success; 1 for a key length other than 16, 24 or 32 bytes (nothing expanded).
int AesSetEncryptKey(AESSCHEDULE* schedule, const uint8_t* key, size_t keyBytes);
// Turns an expanded key into the schedule of the equivalent inverse cipher.
void AesSetDecryptKey(AESSCHEDULE* schedule);
void AesEncryptBlock(const AESSCHEDULE* schedule, const uint8_t in[kAesBlockSize], uint8_t out[kAesBlockSize]);
void AesDecryptBlock(const AESSCHEDULE* schedule, const uint8_t in[kAesBlockSize], uint8_t out[kAesBlockSize]);

using AesBlockOperation = void (*)(const AESSCHEDULE*, const uint8_t*, uint8_t*);

// CBC over the whole blocks of `length`; `out` may equal `in`. `chain` holds
// the IV on entry and the last cipher block on return.
void AesCbcEncrypt(const AESSCHEDULE* schedule, uint8_t* out, const uint8_t* in, size_t length,
                   uint8_t chain[kAesBlockSize], AesBlockOperation encryptBlock);
void AesCbcDecrypt(const AESSCHEDULE* schedule, uint8_t* out, const uint8_t* in, size_t length,
                   uint8_t chain[kAesBlockSize], AesBlockOperation decryptBlock);
