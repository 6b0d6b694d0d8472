/*
 * Hashes the two halves of the key material separately, one for the key schedule and one for the
 * IV, using a single digest buffer.
 */
#include "common/cipher/aes_key_derivation.h"

#include <windows.h>

#include <cstring>

#include "common/cipher/sha256.h"

void DeriveAesKeyAndIv(const uint8_t material[kAesMaterialSize], AESSCHEDULE* encryptSchedule,
                       uint8_t iv[kAesBlockSize]) {
  constexpr size_t kHalf = kAesMaterialSize / 2;
  uint8_t digest[kSha256DigestSize];
  Sha256Digest(material, kHalf, digest);
  AesSetEncryptKey(encryptSchedule, digest, sizeof digest);
  // The buffer can be reused because the key has already been expanded into the schedule.
  Sha256Digest(material + kHalf, kHalf, digest);
  std::memcpy(iv, digest, kAesBlockSize);
  SecureZeroMemory(digest, sizeof digest);
}
