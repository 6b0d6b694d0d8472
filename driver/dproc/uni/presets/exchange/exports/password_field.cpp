/*
 * Encodes a password, enciphers it in a scratch buffer and copies it out only on success, wiping
 * both working copies on either outcome.
 */
#include "dproc/uni/presets/exchange/exports/password_field.h"

#include <cstring>
#include <vector>

#include "common/cipher/setting_cipher.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"

bool EncipherPasswordField(HANDLE printer, const std::wstring& text, char* field, size_t bytes, int16_t* length) {
  std::string ansi;
  // Strictly less leaves room for a terminating zero: a 64-byte field takes at most 63 encoded
  // bytes.
  const bool fits = EncodeAnsi(text, &ansi) && ansi.size() < bytes;
  // Enciphered in a buffer of the field's size: a failure leaves the field
  // as it was.
  std::vector<char> work(bytes, '\0');
  if (fits) std::memcpy(work.data(), ansi.data(), ansi.size());
  SecureZeroMemory(ansi.data(), ansi.size());
  const int32_t stored = fits ? EncryptSettingString(printer, work.data(), static_cast<uint32_t>(bytes)) : 0;
  if (stored > 0) {
    std::memcpy(field, work.data(), bytes);
    *length = static_cast<int16_t>(stored);
  }
  SecureZeroMemory(work.data(), work.size());
  return stored > 0;
}
