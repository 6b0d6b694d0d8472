// The AES key choice shared by the enciphering and deciphering front ends.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/cipher/key_info.h"

struct AESKEYCHOICE {
  int32_t keyId = 0;
  int32_t modelId = 0;
  bool hasPassphrase = false;
  INITDATAPASSPHRASE passphrase = {};

  const char* Passphrase() const { return hasPassphrase ? passphrase.text : nullptr; }
  ~AESKEYCHOICE() { SecureZeroMemory(&passphrase, sizeof passphrase); }
};

// The configured key choice (with the printer's passphrase for key id 0), or
// with `tableKey` key id 1 and model id 0 of the key table.
void ChooseAesKey(HANDLE printer, bool tableKey, AESKEYCHOICE* choice);

// Wipes `size` bytes, sets the last error and answers 0: the front ends'
// failure.
int32_t FailSetting(void* buffer, size_t size, DWORD error);
