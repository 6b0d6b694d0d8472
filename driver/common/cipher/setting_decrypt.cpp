// Deciphering front ends and workers.
#include <cstring>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/cipher/setting_key.h"
#include "common/cipher/table_cipher.h"

namespace {

// The text ends at its first '+' (the DES form's filling) or at its end;
// everything behind it up to the buffer size is cleared.
int32_t CutDesText(char* buffer, int32_t textLength, int32_t bufferSize) {
  // A three-character text comes back from the cipher as 64 characters with its first '+' at index
  // 3, so end is 3 and everything from there is zeroed. Without a '+', the whole deciphered length
  // is kept.
  const void* plus = std::memchr(buffer, '+', static_cast<size_t>(textLength));
  int32_t end = plus != nullptr ? static_cast<int32_t>(static_cast<const char*>(plus) - buffer) : textLength;
  SecureZeroMemory(buffer + end, static_cast<size_t>(bufferSize - end));
  // A zero byte in front of the filling also ends the text, so the answer matches what a caller
  // reads as a C string.
  return static_cast<int32_t>(strnlen(buffer, static_cast<size_t>(end)));
}

// An empty field is an empty secret, not an error, and leaves the last error as DecryptByMode set
// it. Pad flag 1 removes the cipher's own padding (72 stored bytes give 64), then CutDesText
// removes the '+' filling.
int32_t DecryptDes(char* buffer, uint32_t storedLength, int32_t bufferSize, int32_t keyId, int32_t modelId) {
  if (storedLength == 0) return 0;
  if (storedLength % 8 != 0) return FailSetting(buffer, static_cast<size_t>(bufferSize), ERROR_INVALID_DATA);
  int32_t text =
      DesDecryptTableKey(reinterpret_cast<uint8_t*>(buffer), static_cast<int32_t>(storedLength), 1, keyId, modelId);
  if (text < 0) return FailSetting(buffer, static_cast<size_t>(bufferSize), ERROR_INVALID_DATA);
  return CutDesText(buffer, text, bufferSize);
}

// Mode 0: the field holds the text itself.
int32_t PlainText(char* buffer, uint32_t storedLength, int32_t bufferSize) {
  // The stored length bounds the search, so the field needs no terminator of its own.
  int32_t text = static_cast<int32_t>(strnlen(buffer, storedLength));
  if (text < bufferSize) buffer[text] = '\0';
  return text;
}

int32_t DecryptAes(HANDLE printer, char* buffer, uint32_t storedLength, int32_t bufferSize, bool tableKey) {
  AESKEYCHOICE choice;
  // In table-key form the choice carries no passphrase, so Passphrase() is null and the worker
  // takes the default one. The choice must outlive the call, because the pointer leads into it and
  // its destructor wipes the text.
  ChooseAesKey(printer, tableKey, &choice);
  return AesDecryptSetting(buffer, storedLength, bufferSize, choice.Passphrase(), choice.keyId, choice.modelId);
}

// Shared path of both front ends; `aesOnly` matters only in DES mode. The size checks come first
// because everything below reads storedLength bytes of the buffer, and the test for a positive
// bufferSize makes the casts to unsigned valid.
int32_t DecryptByMode(HANDLE printer, char* buffer, uint32_t storedLength, int32_t bufferSize, bool aesOnly) {
  if (buffer == nullptr || bufferSize <= 0) return FailSetting(nullptr, 0, ERROR_INVALID_PARAMETER);
  if (storedLength > static_cast<uint32_t>(bufferSize))
    return FailSetting(buffer, static_cast<size_t>(bufferSize), ERROR_INVALID_DATA);
  // An answer of 0 can mean an empty text or a failure. Clearing the error here lets a caller tell
  // them apart, also on paths that set no error themselves, such as a stored length of 0.
  SetLastError(ERROR_SUCCESS);
  ENCRYPTSETTING setting = GetEncryptSetting();
  switch (setting.mode) {
    case ENCRYPT_DES:
      // In DES mode the configured ids select a DES row, so an AES-only caller gets the fixed
      // table key instead. EncryptByMode makes the same choice, and the two must stay in step or
      // stored secrets can't be read back.
      return aesOnly ? DecryptAes(printer, buffer, storedLength, bufferSize, true)
                     : DecryptDes(buffer, storedLength, bufferSize, setting.keyId, setting.modelId);
    case ENCRYPT_AES:
      return DecryptAes(printer, buffer, storedLength, bufferSize, false);
    default:
      // Mode 0 stores the key table's AES form; a field in another form is
      // the text itself.
      if (IsTableAesForm(buffer, storedLength, static_cast<uint32_t>(bufferSize)))
        return DecryptAes(printer, buffer, storedLength, bufferSize, true);
      return PlainText(buffer, storedLength, bufferSize);
  }
}

}  // namespace

// Picks the 20 bytes of material, deciphers in place and terminates the text. Failures after the
// parameter check wipe the whole buffer, not just the stored part.
int32_t AesDecryptSetting(char* buffer, uint32_t storedLength, int32_t bufferSize, const char* passphrase,
                          int32_t keyId, int32_t modelId) {
  if (buffer == nullptr || bufferSize <= 0) return FailSetting(nullptr, 0, ERROR_INVALID_PARAMETER);
  if (storedLength == 0) return 0;
  if (storedLength > static_cast<uint32_t>(bufferSize) || storedLength % 16 != 0)
    return FailSetting(buffer, static_cast<size_t>(bufferSize), ERROR_INVALID_DATA);
  uint8_t material[kAesMaterialSize] = {};
  // The comma expression copies the caller's 20 bytes and yields true. The default passphrase is
  // available only once key material is installed.
  bool haveMaterial = passphrase != nullptr ? (std::memcpy(material, passphrase, kAesMaterialSize), true)
                                            : GetDefaultPassphrase(material);
  int32_t out = 0;
  // Only key id 0 works from these bytes. Other ids take a table row, so a missing default
  // passphrase doesn't stop them here; the zero-filled array still serves as the non-null pointer
  // the cipher call demands.
  bool valid = (haveMaterial || keyId != 0) &&
               AesDecryptWithKeyId(reinterpret_cast<uint8_t*>(buffer), static_cast<int32_t>(storedLength), material,
                                   &out, keyId, modelId);
  SecureZeroMemory(material, sizeof material);
  // ERROR_INVALID_STATE is reported only when the default passphrase was wanted and nothing is
  // installed; other failures here count as damaged data.
  if (!valid)
    return FailSetting(buffer, static_cast<size_t>(bufferSize),
                       haveMaterial || IsCipherKeyMaterialInstalled() ? ERROR_INVALID_DATA : ERROR_INVALID_STATE);
  buffer[out] = '\0';  // out < storedLength <= bufferSize
  SetLastError(ERROR_SUCCESS);
  return out;
}

bool IsTableAesForm(const char* field, uint32_t storedLength, uint32_t fieldSize) {
  if (field == nullptr || storedLength == 0 || storedLength > fieldSize || storedLength % 16 != 0) return false;
  // Deciphering works in place and wipes on failure, so the trial runs on a copy and the field
  // stays as it was.
  std::vector<char> copy(field, field + fieldSize);
  const DWORD error = GetLastError();
  SetLastError(ERROR_SUCCESS);
  AesDecryptSetting(copy.data(), storedLength, static_cast<int32_t>(copy.size()), nullptr, 1, 0);
  // The returned length can't serve as the test, since a valid empty secret (16 bytes of padding)
  // also gives 0. The last error decides, and the caller's own value is put back afterwards.
  const bool valid = GetLastError() == ERROR_SUCCESS;
  SecureZeroMemory(copy.data(), copy.size());
  SetLastError(error);
  return valid;
}

int32_t DecryptSettingString(HANDLE printer, char* buffer, uint32_t storedLength, int32_t bufferSize) {
  return DecryptByMode(printer, buffer, storedLength, bufferSize, false);
}

int32_t AesDecryptSettingString(HANDLE printer, char* buffer, uint32_t storedLength, uint32_t bufferSize) {
  // A larger size would turn negative in the cast. The buffer is left untouched here because its
  // stated size is not believed.
  if (bufferSize > INT32_MAX) return FailSetting(nullptr, 0, ERROR_INVALID_PARAMETER);
  return DecryptByMode(printer, buffer, storedLength, static_cast<int32_t>(bufferSize), true);
}
