// ENCRYPTSETTING: how this library enciphers stored secrets, read once at
// load from section "UI_Encryption" of the device data file.
#pragma once

#include <windows.h>

#include <cstdint>

struct XQFHANDLE;

enum : int32_t {
  ENCRYPT_NONE = 0,
  ENCRYPT_DES = 1,
  ENCRYPT_AES = 2,
};

struct ENCRYPTSETTING {
  int32_t mode = ENCRYPT_NONE;
  int32_t keyId = 1;    // 0: the printer's own material, else a key-table row
  int32_t modelId = 0;  // 0: the key id's first row
};

ENCRYPTSETTING GetEncryptSetting();
void SetEncryptSetting(const ENCRYPTSETTING& setting);

// One item of "UI_Encryption" applied to the setting: "Encryption" takes
// AES (2), DES (1) or anything else (0); "EncKeyID" and "ModelID" take a
// decimal number; other keys are ignored. Keys and values compare whole,
// ignoring case.
void ApplyEncryptionItem(ENCRYPTSETTING* setting, const char* key, const char* value);

// Fills the setting from the items of "UI_Encryption" in order (a later
// item overrides an earlier one; a missing section or item leaves the value
// as it was) and loads the key material the setting selects
// from. TRUE when the key material could be installed.
BOOL LoadEncryptionSetting(XQFHANDLE* h);
