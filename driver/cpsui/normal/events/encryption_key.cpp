#include "cpsui/normal/events/encryption_key.h"

#include <algorithm>
#include <cstring>

#include "common/contracts/dproc_funcs.h"
#include "common/cipher/encrypt_setting.h"
#include "common/cipher/key_info.h"
#include "common/cipher/setting_cipher.h"
#include "common/devaccess/printer_queue.h"
#include "cpsui/normal/events/user_printer_key.h"

namespace {

constexpr size_t kKeyField = sizeof(DEVOPTION::szDeviceKey);  // 73
constexpr size_t kKeyTextMax = 20;

int ParseOrigin(const char* text) {
  if (_stricmp(text, "FactoryDefault") == 0) return kKeyOriginFactory;
  if (_stricmp(text, "UserDefined") == 0) return kKeyOriginUser;
  if (_stricmp(text, "Unidentified") == 0) return kKeyOriginUnidentified;
  return kKeyOriginNone;
}

}  // namespace

int CUI_GetEncryptionInfo(HANDLE printer, DEVOPTION* opt, OEMDEV* oem, char (&key)[73], int* length, int* origin,
                          PFN_DXLK_GetEncryption getEncryption) {
  char address[260];
  GetDeviceAddress(printer, opt, address, sizeof address);
  if (address[0] == '\0' || getEncryption == nullptr) return 0;
  uint8_t block[kEncryptionBlockBytes] = {};
  int32_t result = 0;
  getEncryption(0, printer, address, opt, oem, &result, block);
  if (result != 0) {
    char originText[kEncryptionKeyOffset + 1] = {};
    std::memcpy(originText, block, kEncryptionKeyOffset);
    *origin = ParseOrigin(originText);
    const char* text = reinterpret_cast<const char*>(block + kEncryptionKeyOffset);
    size_t n = strnlen(text, kKeyTextMax);
    std::memset(key, 0, sizeof key);
    std::memcpy(key, text, n);
    *length = static_cast<int>(n);
  }
  SecureZeroMemory(block, sizeof block);
  return result;
}

int CUI_StoreEncryptionKey(HANDLE printer, const char* key, int length, int origin, DEVOPTION* opt) {
  char buffer[kKeyField] = {};
  std::memcpy(buffer, key, std::min<size_t>(static_cast<size_t>(length > 0 ? length : 0), kKeyTextMax));
  ENCRYPTSETTING setting = GetEncryptSetting();
  int32_t stored = 0;
  if (setting.mode == ENCRYPT_DES) {
    stored = DesEncryptSetting(buffer, kKeyField, setting.keyId, setting.modelId);
  } else if (setting.mode == ENCRYPT_AES) {
    INITDATAPASSPHRASE passphrase{};
    bool own = GetInitDataPassphrase(printer, &passphrase);
    stored = AesEncryptSetting(buffer, 64, own ? passphrase.text : nullptr, setting.keyId, setting.modelId);
    SecureZeroMemory(&passphrase, sizeof passphrase);
  } else {
    stored = static_cast<int32_t>(strnlen(buffer, kKeyField));
  }
  if (setting.mode != ENCRYPT_NONE && stored > 0 && stored < static_cast<int32_t>(kKeyField)) buffer[stored] = '\0';
  if (stored != 0) {
    std::memcpy(opt->szDeviceKey, buffer, static_cast<size_t>(stored));
    opt->nKeyLength = static_cast<int16_t>(stored);
  }
  opt->nKeyState = origin == kKeyOriginUser && stored > 0 ? 1 : 0;
  SecureZeroMemory(buffer, sizeof buffer);
  return 0;
}

BOOL CUI_SaveEncryptionKey(HANDLE printer, const DEVOPTION& opt) {
  HKEY key = OpenPrinterUserKey(printer, true);
  if (key == nullptr) return FALSE;
  DWORD state = static_cast<DWORD>(opt.nKeyState);
  DWORD length = static_cast<DWORD>(opt.nKeyLength);
  bool ok = RegSetValueExW(key, L"EncryptionKeyChk", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&state),
                           sizeof state) == ERROR_SUCCESS;
  ok = RegSetValueExW(key, L"EncryptionKeyData", 0, REG_BINARY, reinterpret_cast<const BYTE*>(opt.szDeviceKey),
                      sizeof opt.szDeviceKey) == ERROR_SUCCESS &&
       ok;
  ok = RegSetValueExW(key, L"EncryptionKeyLen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&length), sizeof length) ==
           ERROR_SUCCESS &&
       ok;
  RegCloseKey(key);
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
