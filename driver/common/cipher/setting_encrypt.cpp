// Enciphering front ends and workers.
#include <cstring>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/cipher/setting_key.h"
#include "common/cipher/table_cipher.h"

namespace {

// Zero fill behind the stored form, so no earlier plain text stays in the field.
int32_t Stored(char* buffer, uint32_t bufferSize, int32_t length) {
  // A failed worker has already wiped the buffer and set the error, so both are left alone. On
  // success a 72-byte form in an 81-byte field gets nine zero bytes behind it.
  if (length <= 0) return 0;
  if (static_cast<uint32_t>(length) < bufferSize) SecureZeroMemory(buffer + length, bufferSize - length);
  SetLastError(ERROR_SUCCESS);
  return length;
}

int32_t EncryptAes(HANDLE printer, char* buffer, uint32_t bufferSize, bool tableKey) {
  AESKEYCHOICE choice;
  ChooseAesKey(printer, tableKey, &choice);
  return AesEncryptSetting(buffer, bufferSize, choice.Passphrase(), choice.keyId, choice.modelId);
}

// Chooses the worker by mode, with the same choices as DecryptByMode. The workers finish through
// Stored themselves; passing the length through it again repeats the zero fill without changing
// the result.
int32_t EncryptByMode(HANDLE printer, char* buffer, uint32_t bufferSize, bool aesOnly) {
  if (buffer == nullptr) return FailSetting(nullptr, 0, ERROR_INVALID_PARAMETER);
  ENCRYPTSETTING setting = GetEncryptSetting();
  int32_t length = 0;
  switch (setting.mode) {
    case ENCRYPT_DES:
      length = aesOnly ? EncryptAes(printer, buffer, bufferSize, true)
                       : DesEncryptSetting(buffer, bufferSize, setting.keyId, setting.modelId);
      break;
    case ENCRYPT_AES:
      length = EncryptAes(printer, buffer, bufferSize, false);
      break;
    default:
      // No cipher configured: the table's form, never the text in the clear.
      length = EncryptAes(printer, buffer, bufferSize, true);
      break;
  }
  return Stored(buffer, bufferSize, length);
}

}  // namespace

// Fills the text up to 64 characters, so the stored length is the same for every text and doesn't
// show how long the secret is.
int32_t DesEncryptSetting(char* buffer, uint32_t bufferSize, int32_t keyId, int32_t modelId) {
  if (buffer == nullptr) return FailSetting(nullptr, 0, ERROR_INVALID_PARAMETER);
  if (bufferSize < kDesSettingField) return FailSetting(buffer, bufferSize, ERROR_INSUFFICIENT_BUFFER);
  // Without a terminator n equals bufferSize, at least 73, so the next check rejects the buffer.
  size_t n = strnlen(buffer, bufferSize);
  if (n > kDesSettingText) return FailSetting(buffer, bufferSize, ERROR_INSUFFICIENT_BUFFER);
  // Deciphering cuts at the first '+', so "ab+cd" would come back as "ab". Refusing it keeps the
  // round trip exact.
  if (std::memchr(buffer, '+', n) != nullptr) return FailSetting(buffer, bufferSize, ERROR_INVALID_DATA);
  // A text of 3 characters gets 61 filling characters, one of 64 gets none.
  std::memset(buffer + n, '+', kDesSettingText - n);
  std::memset(buffer + kDesSettingText, 0, kDesSettingField - kDesSettingText);
  int32_t out = 0;
  // Pad flag 1 adds a full block, since 64 is already a multiple of 8; that makes the 72 stored
  // bytes. A length of 0 in `out` means no key could be chosen.
  DesEncryptTableKey(reinterpret_cast<uint8_t*>(buffer), kDesSettingText, 1, &out, keyId, modelId);
  if (out <= 0) return FailSetting(buffer, bufferSize, ERROR_INVALID_STATE);
  return Stored(buffer, bufferSize, out);
}

int32_t AesEncryptSetting(char* buffer, uint32_t bufferSize, const char* passphrase, int32_t keyId, int32_t modelId) {
  if (buffer == nullptr) return FailSetting(nullptr, 0, ERROR_INVALID_PARAMETER);
  size_t n = strnlen(buffer, bufferSize);
  // The padded length is always greater than n: 15 gives 16, 16 gives 32. An unterminated buffer,
  // where n equals bufferSize, therefore fails the next check. In a 73-byte field the longest text
  // is 63 characters, stored as 64 bytes.
  size_t padded = (n / 16 + 1) * 16;
  if (padded > bufferSize) return FailSetting(buffer, bufferSize, ERROR_INSUFFICIENT_BUFFER);
  uint8_t material[kAesMaterialSize] = {};
  bool haveMaterial = passphrase != nullptr ? (std::memcpy(material, passphrase, kAesMaterialSize), true)
                                            : GetDefaultPassphrase(material);
  int32_t out = 0;
  // For key id 0 without a passphrase or installed default there is nothing to derive a key from.
  // The call is skipped, `out` stays 0, and the buffer is wiped with ERROR_INVALID_STATE.
  if (haveMaterial || keyId != 0)
    AesEncryptWithKeyId(reinterpret_cast<uint8_t*>(buffer), static_cast<int32_t>(n), 0, material, &out, keyId, modelId);
  SecureZeroMemory(material, sizeof material);
  if (out <= 0) return FailSetting(buffer, bufferSize, ERROR_INVALID_STATE);
  return Stored(buffer, bufferSize, out);
}

int32_t EncryptSettingString(HANDLE printer, char* buffer, uint32_t bufferSize) {
  return EncryptByMode(printer, buffer, bufferSize, false);
}

int32_t AesEncryptSettingString(HANDLE printer, char* buffer, uint32_t bufferSize) {
  return EncryptByMode(printer, buffer, bufferSize, true);
}
