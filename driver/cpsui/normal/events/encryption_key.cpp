/*
 * Carries the device's encryption key from the device to the user's registry values.
 * FetchDeviceKey binds the library's export, has CUI_GetEncryptionInfo decode the device's answer
 * into a plain buffer and hands that to CUI_StoreEncryptionKey, which fills the DEVOPTION.
 * CUI_SaveEncryptionKey is a separate step that copies the key state, data and length from a
 * DEVOPTION to the registry.
 */
#include "cpsui/normal/events/encryption_key.h"

#include <cstring>

#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/printer_queue.h"
#include "common/handles/handles.h"
#include "cpsui/normal/events/user_printer_key.h"

int CUI_GetEncryptionInfo(HANDLE printer, DEVOPTION* opt, OEMDEV* oem, char (&key)[73], int* length, int* origin,
                          PFN_DXLK_GetEncryption getEncryption) {
  char address[260];
  GetDeviceAddress(printer, opt, address, sizeof address);
  if (address[0] == '\0' || getEncryption == nullptr) return 0;
  uint8_t block[kEncryptionBlockBytes] = {};
  // No owner: a failed sign-in is not told here.
  const int result = getEncryption(nullptr, printer, address, opt, oem, nullptr, block) ? 1 : 0;
  if (result != 0) {
    // The outputs are touched only on success; after a 0 the caller's key, length and origin keep
    // what they held.
    const DEVICEKEY answer = DecodeEncryptionBlock(block);
    *origin = answer.origin;
    std::memset(key, 0, sizeof key);
    std::memcpy(key, answer.text, static_cast<size_t>(answer.length));
    *length = answer.length;
  }
  // SecureZeroMemory, because a plain memset on a buffer about to go out of scope may be optimised
  // away.
  SecureZeroMemory(block, sizeof block);
  return result;
}

int CUI_StoreEncryptionKey(HANDLE printer, const char* key, int length, int origin, DEVOPTION* opt) {
  // A negative length counts as 0; the cast alone would turn -1 into a huge size_t.
  const size_t n = static_cast<size_t>(length > 0 ? length : 0);
  // A key that could not be stored is not used by the renderer either.
  const bool stored = StoreDeviceKey(printer, key, n, opt);
  opt->nKeyState = stored ? DeviceKeyState(origin, static_cast<size_t>(opt->nKeyLength)) : 0;
  return 0;
}

BOOL CUI_SaveEncryptionKey(HANDLE printer, const DEVOPTION& opt) {
  const RegKey owned(OpenPrinterUserKey(printer, true));
  if (!owned) return FALSE;
  HKEY key = owned.get();
  DWORD state = static_cast<DWORD>(opt.nKeyState);
  DWORD length = static_cast<DWORD>(opt.nKeyLength);
  bool ok = RegSetValueExW(key, L"EncryptionKeyChk", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&state),
                           sizeof state) == ERROR_SUCCESS;
  // The write stands left of "&& ok", so it runs even when an earlier one failed, while the result
  // still ends as FALSE.
  ok = RegSetValueExW(key, L"EncryptionKeyData", 0, REG_BINARY, reinterpret_cast<const BYTE*>(opt.szDeviceKey),
                      sizeof opt.szDeviceKey) == ERROR_SUCCESS &&
       ok;
  ok = RegSetValueExW(key, L"EncryptionKeyLen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&length), sizeof length) ==
           ERROR_SUCCESS &&
       ok;
  return ok ? TRUE : FALSE;
}

BOOL FetchDeviceKey(HMODULE uiLibrary, HANDLE printer, DEVOPTION* opt, OEMDEV* oem) {
  auto getEncryption = ZEPLOR_BIND_DPROC(uiLibrary, DXLK_GetEncryption);
  if (getEncryption == nullptr) return FALSE;
  char key[73] = {};
  int length = 0, origin = 0;
  BOOL stored = FALSE;
  if (CUI_GetEncryptionInfo(printer, opt, oem, key, &length, &origin, getEncryption) != 0) {
    CUI_StoreEncryptionKey(printer, key, length, origin, opt);
    stored = TRUE;
  }
  SecureZeroMemory(key, sizeof key);
  return stored;
}
