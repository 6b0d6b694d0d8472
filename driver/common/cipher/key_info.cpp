// The printer's key information and the passphrase built from it, read from
// the printer at every use, so that a process serving several printers (or
// a printer deleted and made again under its name) never enciphers one
// printer's values with another's passphrase.
#include "common/cipher/key_info.h"

#include <objbase.h>
#include <winspool.h>

#include <vector>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "common/cipher/encrypt_setting.h"

namespace {

bool BuildPassphrase(HANDLE printer, INITDATAPASSPHRASE* out) {
  DWORD type = 0, size = 0;
  DWORD status = GetPrinterDataW(printer, const_cast<WCHAR*>(kInitDataBackupValue), &type, nullptr, 0, &size);
  if ((status != ERROR_MORE_DATA && status != ERROR_SUCCESS) || size < kInitDataMinimumSize) return false;
  std::vector<BYTE> data(size);
  bool ok = GetPrinterDataW(printer, const_cast<WCHAR*>(kInitDataBackupValue), &type, data.data(), size, &size) ==
                ERROR_SUCCESS &&
            size >= kInitDataMinimumSize;
  if (ok) {
    static const char kDigits[] = "0123456789ABCDEF";
    for (DWORD i = 0; i < kPassphraseDigits / 2; ++i) {
      BYTE sum = static_cast<BYTE>(data[i] + data[size - 1 - i]);
      out->text[2 * i] = kDigits[sum >> 4];
      out->text[2 * i + 1] = kDigits[sum & 15];
    }
    out->text[kPassphraseDigits] = '\0';
  }
  SecureZeroMemory(data.data(), data.size());
  return ok;
}

}  // namespace

extern "C" void WINAPI SetUIAesKeyInfo(HANDLE printer) {
  Barrier("SetUIAesKeyInfo", [&] {
    if (GetEncryptSetting().keyId != 0) {
      SetLastError(ERROR_SUCCESS);
      return;
    }
    GUID guids[kInitDataBackupSize / sizeof(GUID)];
    static_assert(sizeof guids == kInitDataBackupSize);
    DWORD status = ERROR_SUCCESS;
    for (GUID& guid : guids) {
      HRESULT hr = CoCreateGuid(&guid);
      if (FAILED(hr)) status = HRESULT_CODE(hr);
    }
    if (status == ERROR_SUCCESS) {
      status = SetPrinterDataW(printer, const_cast<WCHAR*>(kInitDataBackupValue), REG_BINARY,
                               reinterpret_cast<BYTE*>(guids), sizeof guids);
    }
    SecureZeroMemory(guids, sizeof guids);
    SetLastError(status);
  });
}

bool GetInitDataPassphrase(HANDLE printer, INITDATAPASSPHRASE* passphrase) {
  if (passphrase == nullptr || printer == nullptr || GetEncryptSetting().keyId != 0) return false;
  // Built from the stored key information at every use: the printer's name
  // says nothing of its material, which another process's set-up of a
  // printer made again under that name replaces.
  return BuildPassphrase(printer, passphrase);
}
