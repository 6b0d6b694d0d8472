// The printer's key information and the passphrase built from it, kept per
// printer so that a process serving several printers never enciphers one
// printer's values with another's passphrase.
#include "common/cipher/key_info.h"

#include <objbase.h>
#include <winspool.h>

#include <map>
#include <string>
#include <vector>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "common/cipher/encrypt_setting.h"
#include "common/facts/printer_facts.h"

namespace {

constexpr DWORD kKeyInfoPrinterNameChars = 512;

class PassphraseCache {
 public:
  ~PassphraseCache() {
    for (auto& entry : entries_) SecureZeroMemory(&entry.second, sizeof entry.second);
  }
  bool Find(const std::wstring& printer, INITDATAPASSPHRASE* out) {
    AcquireSRWLockShared(&lock_);
    auto it = entries_.find(printer);
    bool found = it != entries_.end();
    if (found) *out = it->second;
    ReleaseSRWLockShared(&lock_);
    return found;
  }
  void Store(const std::wstring& printer, const INITDATAPASSPHRASE& passphrase) {
    AcquireSRWLockExclusive(&lock_);
    entries_[printer] = passphrase;
    ReleaseSRWLockExclusive(&lock_);
  }
  void Forget(const std::wstring& printer) {
    AcquireSRWLockExclusive(&lock_);
    auto it = entries_.find(printer);
    if (it != entries_.end()) {
      SecureZeroMemory(&it->second, sizeof it->second);
      entries_.erase(it);
    }
    ReleaseSRWLockExclusive(&lock_);
  }

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
  std::map<std::wstring, INITDATAPASSPHRASE> entries_;
};

PassphraseCache g_cache;

// The spooler's name of the printer, the cache key; empty when unknown.
std::wstring PrinterName(HANDLE printer) {
  WCHAR name[kKeyInfoPrinterNameChars];
  return QueryPrinterName(printer, name, kKeyInfoPrinterNameChars) ? std::wstring(name) : std::wstring();
}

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
      g_cache.Forget(PrinterName(printer));
    }
    SecureZeroMemory(guids, sizeof guids);
    SetLastError(status);
  });
}

bool GetInitDataPassphrase(HANDLE printer, INITDATAPASSPHRASE* passphrase) {
  if (passphrase == nullptr || printer == nullptr || GetEncryptSetting().keyId != 0) return false;
  std::wstring name = PrinterName(printer);
  if (!name.empty() && g_cache.Find(name, passphrase)) return true;
  if (!BuildPassphrase(printer, passphrase)) return false;
  if (!name.empty()) g_cache.Store(name, *passphrase);
  return true;
}
