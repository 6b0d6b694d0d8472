// Per-printer key information: 64 random bytes in printer data
// "InitDataBackup", from which the printer's passphrase (20 upper-case
// hexadecimal digits) is derived. With key id 0 the passphrase is the AES key
// material of the printer's stored values; without it the default passphrase
// of the key material is used.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/cipher/key_material.h"

inline constexpr WCHAR kInitDataBackupValue[] = L"InitDataBackup";
inline constexpr DWORD kInitDataBackupSize = 64;   // four GUIDs
inline constexpr DWORD kInitDataMinimumSize = 42;  // fewer bytes give no passphrase

struct INITDATAPASSPHRASE {
  char text[kPassphraseDigits + 1];
};

// Writes four new GUIDs as "InitDataBackup" of the printer (opened with full
// access) unless a key id is configured. Values enciphered with an earlier
// passphrase of the printer can no longer be deciphered afterwards, so the
// user-interface plug-in calls it only at a printer's first set-up. Sets the
// thread's last error (0 on success or when a key id is configured).
extern "C" void WINAPI SetUIAesKeyInfo(HANDLE printer);

// The printer's passphrase; false when a key id is configured, the printer
// has no "InitDataBackup" or fewer than 42 bytes of it. Built from the
// printer's current "InitDataBackup" at every call. The caller wipes the copy.
bool GetInitDataPassphrase(HANDLE printer, INITDATAPASSPHRASE* passphrase);
