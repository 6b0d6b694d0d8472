/*
 * Settles which AES key both front ends use, so enciphering and deciphering agree, and gives them
 * one way to fail: wipe, set the error, answer 0.
 */
#include "common/cipher/setting_key.h"

#include "common/cipher/encrypt_setting.h"

void ChooseAesKey(HANDLE printer, bool tableKey, AESKEYCHOICE* choice) {
  if (tableKey) {
    choice->keyId = 1;
    choice->modelId = 0;
    choice->hasPassphrase = false;
    return;
  }
  ENCRYPTSETTING setting = GetEncryptSetting();
  choice->keyId = setting.keyId;
  choice->modelId = setting.modelId;
  choice->hasPassphrase = GetInitDataPassphrase(printer, &choice->passphrase);
}

int32_t FailSetting(void* buffer, size_t size, DWORD error) {
  // The wipe comes before SetLastError so that nothing can replace the error code afterwards.
  if (buffer != nullptr && size > 0) SecureZeroMemory(buffer, size);
  SetLastError(error);
  return 0;
}
