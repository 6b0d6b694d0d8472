/*
 * Enciphers a password for the job header and renders it as text. FormatPJLSecret works on a
 * private copy, EncryptPJLPassword picks the cipher from the device description, and the model
 * family or the user's own device key supplies the key. Ciphered bytes become hexadecimal, while
 * an unciphered secret is checked byte by byte and copied. Length 0 means failure throughout, and
 * the work buffers are wiped before they go out of use.
 */
#include "cps/umode/pjlcrypt/pjl_password.h"

#include <cstring>

#include "common/cipher/setting_cipher.h"
#include "common/cipher/table_cipher.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/pjlcrypt/model_family.h"
#include "cps/umode/queries/pjl_text.h"

namespace {

constexpr int32_t kMachineAes = 1;
constexpr int32_t kMachineDes = 2;
constexpr uint32_t kDeviceKeyBytes = sizeof(DEVOPTION::szDeviceKey);
// The largest value a template line takes: 512 bytes with the terminator.
constexpr size_t kValueBytes = 512;

int32_t MachineEncryption() { return RenderDevDesc().MachineEncryption; }

// The user's own device key, deciphered, when the device uses one; the key
// choice then takes it as its material.
bool DeviceKeyMaterial(HANDLE printer, const DEVOPTION* options, char key[kDeviceKeyBytes]) {
  // The length must lie between 1 and the size of the key field, because it is handed on as the
  // count of bytes to decipher.
  if (options == nullptr || RenderDevDesc().sw(DevSwitch::EncryptionKey) == 0 || options->nKeyState == 0 ||
      options->nKeyLength <= 0 || static_cast<uint32_t>(options->nKeyLength) > kDeviceKeyBytes)
    return false;
  memset(key, 0, kDeviceKeyBytes);
  // Deciphering happens in the caller's array, so the settings record keeps its stored form.
  memcpy(key, options->szDeviceKey, kDeviceKeyBytes);
  const int32_t length = DecryptSettingString(printer, key, options->nKeyLength, kDeviceKeyBytes);
  // An empty result counts as failure; the array is wiped and the caller falls back to the
  // family's key.
  if (length > 0 && key[0] != '\0') return true;
  SecureZeroMemory(key, kDeviceKeyBytes);
  return false;
}

int32_t EncryptAes(HANDLE printer, const DEVOPTION* options, const DEVOPTITEM* list, char* buffer, uint32_t limit) {
  int32_t keyId = 0, modelId = 0;
  GetModelKeyIdA(options, list, &keyId, &modelId);
  char key[kDeviceKeyBytes];
  // With an own key the material is passed and the key id is 0; otherwise the material is null and
  // the family's key id decides. The model id is passed in both cases.
  const bool own = DeviceKeyMaterial(printer, options, key);
  // A device key shorter than the 20 bytes of material is zero-filled.
  const int32_t length = AesEncryptSetting(buffer, limit, own ? key : nullptr, own ? 0 : keyId, modelId);
  SecureZeroMemory(key, sizeof key);
  return length;
}

}  // namespace

int32_t EncryptPasswordPadded(char* buffer, uint32_t limit, int32_t keyId, int32_t modelId) {
  if (buffer == nullptr) return 0;
  // This check must come before the padding: the memset below fills up to 64 bytes and the result
  // takes 72, whatever the text's length.
  if (limit < kDesSettingStored) {
    SecureZeroMemory(buffer, limit);
    return 0;
  }
  const size_t n = strnlen(buffer, limit);
  // "abcd" gets 60 plus signs; a text of 64 characters or more gets none.
  if (n < kDesSettingText) memset(buffer + n, '+', kDesSettingText - n);
  int32_t length = 0;
  DesEncryptTableKey(reinterpret_cast<uint8_t*>(buffer), kDesSettingText, 1, &length, keyId, modelId);
  if (length <= 0) {
    SecureZeroMemory(buffer, limit);
    return 0;
  }
  return length;
}

int32_t EncryptPJLPassword(HANDLE printer, const DEVOPTION* options, const DEVOPTITEM* list, char* buffer,
                           uint32_t limit) {
  // Empty text must stop here, since the DES form would otherwise pad it and encipher 64 plus
  // signs as if they were a password.
  if (buffer == nullptr || limit == 0 || buffer[0] == '\0') return 0;
  int32_t length;
  switch (MachineEncryption()) {
    case kMachineAes:
      length = EncryptAes(printer, options, list, buffer, limit);
      break;
    case kMachineDes: {
      int32_t keyId = 0, modelId = 0;
      GetModelKeyIdB(options, list, &keyId, &modelId);
      length = EncryptPasswordPadded(buffer, limit, keyId, modelId);
      break;
    }
    default:
      // The text is unchanged and needs no new terminator, so this case skips the step below.
      return static_cast<int32_t>(strnlen(buffer, limit));
  }
  // Cipher output may contain zero bytes, so callers must go by the returned length and not by
  // this terminator.
  if (length > 0 && static_cast<uint32_t>(length) < limit) buffer[length] = '\0';
  return length;
}

BOOL FormatPJLSecret(HANDLE printer, const DEVOPTION* options, const DEVOPTITEM* list, const char* secret,
                     size_t maxChars, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return FALSE;
  out[0] = '\0';
  if (secret == nullptr || secret[0] == '\0') return FALSE;
  // Enciphered apart from the value, so the cipher's output is never cut by
  // the value's own limit.
  char work[kValueBytes] = {};
  const size_t n = strnlen(secret, sizeof work - 1);
  // At most 511 characters are scanned; if the terminator is not found by then, the secret is
  // refused instead of shortened.
  if (secret[n] != '\0') return FALSE;
  memcpy(work, secret, n);
  const bool ciphered = MachineEncryption() == kMachineAes || MachineEncryption() == kMachineDes;
  const int32_t length = EncryptPJLPassword(printer, options, list, work, sizeof work);
  BOOL ok = FALSE;
  // Without a cipher the secret goes as it stands; one that would break out
  // of its quotes is refused rather than changed into another password.
  bool plainSafe = true;
  // Skipped for ciphered secrets, whose hexadecimal digits cannot end a quoted value.
  for (int32_t i = 0; !ciphered && i < length; ++i)
    plainSafe = plainSafe && IsPjlSafeByte(static_cast<unsigned char>(work[i]));
  // Each ciphered byte takes two digits: 72 DES bytes become 144 characters, which need `maxChars`
  // of at least 144 and `outSize` of at least 145.
  const size_t finalChars = ciphered ? 2 * static_cast<size_t>(length) : static_cast<size_t>(length);
  if (length > 0 && plainSafe && finalChars <= maxChars && finalChars < outSize) {
    if (ciphered) {
      static const char kHex[] = "0123456789ABCDEF";
      for (int32_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(work[i]);
        out[2 * i] = kHex[byte >> 4];
        out[2 * i + 1] = kHex[byte & 0x0F];
      }
    } else {
      memcpy(out, work, finalChars);
    }
    out[finalChars] = '\0';
    ok = TRUE;
  }
  SecureZeroMemory(work, sizeof work);
  return ok;
}
