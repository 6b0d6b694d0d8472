// Enciphering with key selection; the only part of the module the
// user-interface plug-in needs.
#include <windows.h>

#include <cstring>

#include "common/cipher/aes_key_derivation.h"
#include "common/cipher/des.h"
#include "common/cipher/table_cipher.h"

// `*outLength` is cleared before the other arguments are looked at, so a refused buffer, a
// negative length or a key that cannot be selected all read as 0 to the caller.
void DesEncryptTableKey(uint8_t* buffer, int32_t length, int32_t padFlag, int32_t* outLength, int32_t keyId,
                        int32_t modelId) {
  if (outLength == nullptr) return;
  *outLength = 0;
  uint8_t key[8];
  if (buffer == nullptr || length < 0 || !SelectDesKey(keyId, modelId, key)) return;
  *outLength = static_cast<int32_t>(DesEcbEncrypt(key, buffer, static_cast<size_t>(length), padFlag == 1));
  SecureZeroMemory(key, sizeof key);
}

void AesCbcEncryptWithMaterial(uint8_t* buffer, int32_t length, uint8_t noPad, const uint8_t material[kAesMaterialSize],
                               int32_t* outLength) {
  if (buffer == nullptr || material == nullptr || outLength == nullptr || length < 0) return;
  int32_t padded = length;
  if (noPad == 0) {
    // Padding adds a whole block when the length is already a multiple of 16: 20 becomes 32, and
    // 32 becomes 48. The caller's buffer must have room for up to 16 bytes beyond `length`.
    padded = (length / 16 + 1) * 16;
    // Each fill byte holds the fill count less one: for length 20, twelve bytes of 11.
    std::memset(buffer + length, padded - length - 1, static_cast<size_t>(padded - length));
  }
  *outLength = padded;
  AESSCHEDULE schedule;
  uint8_t chain[kAesBlockSize];
  DeriveAesKeyAndIv(material, &schedule, chain);
  AesCbcEncrypt(&schedule, buffer, buffer, static_cast<size_t>(padded), chain, AesEncryptBlock);
  // SecureZeroMemory is used because a plain memset of a dying local may be optimized away.
  SecureZeroMemory(&schedule, sizeof schedule);
  SecureZeroMemory(chain, sizeof chain);
}

void AesEncryptWithKeyId(uint8_t* buffer, int32_t length, uint8_t noPad, const uint8_t* callerMaterial,
                         int32_t* outLength, int32_t keyId, int32_t modelId) {
  if (buffer == nullptr || callerMaterial == nullptr || outLength == nullptr) return;
  uint8_t material[kAesMaterialSize];
  if (!AesMaterialForKeyId(callerMaterial, keyId, modelId, material)) {
    *outLength = 0;
    return;
  }
  AesCbcEncryptWithMaterial(buffer, length, noPad, material, outLength);
  SecureZeroMemory(material, sizeof material);
}
