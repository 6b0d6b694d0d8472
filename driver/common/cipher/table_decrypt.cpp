// Deciphering with key selection (user-interface library and rendering
// plug-in only).
#include <windows.h>

#include "common/cipher/aes_key_derivation.h"
#include "common/cipher/des.h"
#include "common/cipher/table_cipher.h"

int32_t DesDecryptTableKey(uint8_t* buffer, int32_t length, int32_t padFlag, int32_t keyId, int32_t modelId) {
  uint8_t key[8];
  // When selection fails, nothing has been written to `key`, so this return has no key bytes to
  // wipe.
  if (buffer == nullptr || length < 0 || !SelectDesKey(keyId, modelId, key)) return -1;
  // Only a pad flag of exactly 1 asks for the padding check; with other values the filling stays
  // in the text.
  ptrdiff_t text = DesEcbDecrypt(key, buffer, static_cast<size_t>(length), padFlag == 1);
  SecureZeroMemory(key, sizeof key);
  return static_cast<int32_t>(text);
}

bool AesCbcDecryptWithMaterial(uint8_t* buffer, int32_t length, const uint8_t material[kAesMaterialSize],
                               int32_t* outLength) {
  // With a null pointer nothing is touched, *outLength included.
  if (buffer == nullptr || material == nullptr || outLength == nullptr) return false;
  *outLength = 0;
  if (length <= 0 || length % kAesBlockSize != 0) {
    if (length > 0) SecureZeroMemory(buffer, static_cast<size_t>(length));
    return false;
  }
  AESSCHEDULE schedule;
  uint8_t chain[kAesBlockSize];
  // Derivation fills both the schedule and the IV, and AesSetDecryptKey then works on that
  // schedule, so this order must hold. Deciphering runs in place, with the buffer as both source
  // and target.
  DeriveAesKeyAndIv(material, &schedule, chain);
  AesSetDecryptKey(&schedule);
  AesCbcDecrypt(&schedule, buffer, buffer, static_cast<size_t>(length), chain, AesDecryptBlock);
  SecureZeroMemory(&schedule, sizeof schedule);
  SecureZeroMemory(chain, sizeof chain);
  // Check every pad byte before anything is changed.
  uint8_t v = buffer[length - 1];
  // The last byte v stands for v + 1 pad bytes. With length 32 and v = 11, twelve bytes must all
  // be 11, leaving a text of 20. Since v is at most 15, the loop reads no more than 16 bytes,
  // which a valid length always has.
  bool valid = v < kAesBlockSize;
  for (int32_t i = 1; valid && i <= v + 1; ++i) valid = buffer[length - i] == v;
  if (!valid) {
    SecureZeroMemory(buffer, static_cast<size_t>(length));
    return false;
  }
  SecureZeroMemory(buffer + length - v - 1, static_cast<size_t>(v) + 1);
  *outLength = length - v - 1;
  return true;
}

bool AesDecryptWithKeyId(uint8_t* buffer, int32_t length, const uint8_t* callerMaterial, int32_t* outLength,
                         int32_t keyId, int32_t modelId) {
  if (buffer == nullptr || callerMaterial == nullptr || outLength == nullptr) return false;
  uint8_t material[kAesMaterialSize];
  // Material must be non-null even for key ids that take a table row. If none can be had, the
  // cipher text is cleared and the length is 0, just as for bad padding.
  if (!AesMaterialForKeyId(callerMaterial, keyId, modelId, material)) {
    *outLength = 0;
    if (length > 0) SecureZeroMemory(buffer, static_cast<size_t>(length));
    return false;
  }
  bool valid = AesCbcDecryptWithMaterial(buffer, length, material, outLength);
  SecureZeroMemory(material, sizeof material);
  return valid;
}
