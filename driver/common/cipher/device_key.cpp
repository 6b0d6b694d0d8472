/*
 * Decodes the key block a device answers and moves the key text in and out of a DEVOPTION in
 * enciphered form. Text from outside is measured with bounded lengths, since it may lack a
 * terminator. Storing and reading both work on a separate buffer through the setting cipher, and
 * wipe that buffer when the cipher reports failure.
 */
#include "common/cipher/device_key.h"

#include <algorithm>
#include <cstring>

#include "common/cipher/setting_cipher.h"
#include "common/devaccess/dxlk_exports.h"

int ParseKeyOrigin(const char* text, size_t size) {
  // The extra zero byte terminates an origin that fills its whole field, as _stricmp requires.
  char origin[kEncryptionKeyOffset + 1] = {};
  std::memcpy(origin, text, strnlen(text, std::min(size, kEncryptionKeyOffset)));
  if (_stricmp(origin, "FactoryDefault") == 0) return kKeyOriginFactory;
  if (_stricmp(origin, "UserDefined") == 0) return kKeyOriginUser;
  if (_stricmp(origin, "Unidentified") == 0) return kKeyOriginUnidentified;
  return kKeyOriginNone;
}

DEVICEKEY DecodeEncryptionBlock(const uint8_t* block64) {
  DEVICEKEY key;
  // A null block yields the default key: no origin and length 0.
  if (block64 == nullptr) return key;
  key.origin = ParseKeyOrigin(reinterpret_cast<const char*>(block64), kEncryptionKeyOffset);
  const char* text = reinterpret_cast<const char*>(block64 + kEncryptionKeyOffset);
  const size_t n = strnlen(text, std::min(kDeviceKeyTextMax, kEncryptionBlockBytes - kEncryptionKeyOffset));
  std::memcpy(key.text, text, n);
  key.length = static_cast<int>(n);
  return key;
}

int16_t DeviceKeyState(int origin, size_t length) { return origin == kKeyOriginUser && length > 0 ? 1 : 0; }

bool StoreDeviceKey(HANDLE printer, const char* text, size_t length, DEVOPTION* opt) {
  if (opt == nullptr) return false;
  char buffer[kDeviceKeyField] = {};
  if (text != nullptr) std::memcpy(buffer, text, strnlen(text, std::min(length, kDeviceKeyTextMax)));
  int32_t stored = 0;
  if (buffer[0] != '\0') {
    stored = EncryptSettingString(printer, buffer, sizeof buffer);
    // The result must fit the buffer, as it becomes the copy size below. The DEVOPTION is not
    // touched until this check has passed.
    if (stored <= 0 || stored > static_cast<int32_t>(sizeof buffer)) {
      SecureZeroMemory(buffer, sizeof buffer);
      return false;
    }
  }
  std::memset(opt->szDeviceKey, 0, sizeof opt->szDeviceKey);
  std::memcpy(opt->szDeviceKey, buffer, static_cast<size_t>(stored));
  opt->nKeyLength = static_cast<int16_t>(stored);
  SecureZeroMemory(buffer, sizeof buffer);
  return true;
}

int32_t ReadStoredDeviceKey(HANDLE printer, const DEVOPTION& opt, char (&key)[kDeviceKeyField]) {
  SecureZeroMemory(key, sizeof key);
  if (opt.nKeyLength <= 0 || static_cast<size_t>(opt.nKeyLength) > sizeof key) return 0;
  std::memcpy(key, opt.szDeviceKey, sizeof key);
  const int32_t length = DecryptSettingString(printer, key, static_cast<uint32_t>(opt.nKeyLength), sizeof key);
  if (length <= 0) {
    SecureZeroMemory(key, sizeof key);
    return 0;
  }
  // Counts up to the first zero byte, so zeros deciphered along with the text are not included.
  return static_cast<int32_t>(strnlen(key, sizeof key - 1));
}
