// The device's encryption key as both user-interface libraries handle it:
// the 64-byte block the device's open interface answers (origin text, key
// text), and the key kept enciphered in a DEVOPTION for the renderer. One
// copy serves ZEPLOR_U's Configure page and ZEPLOR_C's printer set-up, so a
// key stored by one is read back by the other.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/devoption/devoption.h"

// Origins of a device key.
enum KeyOrigin : int { kKeyOriginNone = 0, kKeyOriginFactory = 1, kKeyOriginUser = 2, kKeyOriginUnidentified = 3 };

inline constexpr size_t kDeviceKeyTextMax = 20;                          // characters of a device key
inline constexpr size_t kDeviceKeyField = sizeof(DEVOPTION::szDeviceKey);  // 73

// "FactoryDefault" 1, "UserDefined" 2, "Unidentified" 3 (ignoring case),
// anything else 0; the text is read within `size` bytes.
int ParseKeyOrigin(const char* text, size_t size);

// The device's answer decoded: its origin and at most 20 bytes of key text,
// every length bounded by the block. Wiped when it goes.
struct DEVICEKEY {
  int origin = kKeyOriginNone;
  int length = 0;
  char text[kDeviceKeyTextMax + 1] = {};
  DEVICEKEY() = default;
  DEVICEKEY(const DEVICEKEY&) = default;
  DEVICEKEY& operator=(const DEVICEKEY&) = default;
  ~DEVICEKEY() { SecureZeroMemory(text, sizeof text); }
};
DEVICEKEY DecodeEncryptionBlock(const uint8_t* block64);

// The key state a DEVOPTION keeps for an origin and key: 1 only for a key the
// user defined on the device that is not empty.
int16_t DeviceKeyState(int origin, size_t length);

// Enciphers `text` (at most 20 bytes are taken) as the printer's setting
// cipher asks into the DEVOPTION's key field (cleared first) and length;
// an empty text clears the key. False, the DEVOPTION unchanged, when the key
// cannot be enciphered (no cipher configured: a key is never stored plain).
bool StoreDeviceKey(HANDLE printer, const char* text, size_t length, DEVOPTION* opt);

// The stored key deciphered into `key` (zero-terminated); its length, 0 for
// no key or a stored length or cipher text that does not hold up.
int32_t ReadStoredDeviceKey(HANDLE printer, const DEVOPTION& opt, char (&key)[kDeviceKeyField]);
