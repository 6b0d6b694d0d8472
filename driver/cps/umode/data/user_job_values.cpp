#include "cps/umode/data/user_job_values.h"

#include <cstring>

#include "common/auth/auth_keys.h"
#include "cps/umode/data/render_device.h"
#include "common/facts/user_reg_key.h"
#include "common/jobvalues/option_id_list.h"

namespace {

thread_local PrinterUserKeyScope* t_key_scope = nullptr;

// Opens the printer's per-user key for reading; null when it is not there.
HKEY OpenPrinterUserKey(HANDLE printer) {
  WCHAR path[kAuthRegPathChars];
  HKEY key = nullptr;
  if (printer == nullptr || !BuildPrinterRegPath(printer, path) ||
      OpenUserRegKeyEx(path, false, KEY_READ, &key) != ERROR_SUCCESS)
    return nullptr;
  return key;
}

}  // namespace

PrinterUserKeyScope::PrinterUserKeyScope(HANDLE printer) : printer_(printer), outer_(t_key_scope) {
  t_key_scope = this;
}

PrinterUserKeyScope::~PrinterUserKeyScope() {
  if (t_key_scope == this) t_key_scope = outer_;
  if (key_ != nullptr) RegCloseKey(key_);
}

bool PrinterUserKeyScope::Shared(HANDLE printer, HKEY* key) {
  for (PrinterUserKeyScope* scope = t_key_scope; scope != nullptr; scope = scope->outer_) {
    if (scope->printer_ != printer) continue;
    if (!scope->asked_) {
      scope->key_ = OpenPrinterUserKey(printer);
      scope->asked_ = true;
    }
    *key = scope->key_;
    return true;
  }
  return false;
}

PrinterUserKey::PrinterUserKey(HANDLE printer) {
  if (printer == nullptr || PrinterUserKeyScope::Shared(printer, &key_)) return;
  key_ = OpenPrinterUserKey(printer);
  own_ = key_ != nullptr;
}

PrinterUserKey::~PrinterUserKey() {
  if (own_) RegCloseKey(key_);
}

long PrinterUserKey::Read(const WCHAR* name, void* data, DWORD size) const {
  if (key_ == nullptr) return -1;
  DWORD got = size;
  if (RegQueryValueExW(key_, name, nullptr, nullptr, static_cast<BYTE*>(data), &got) != ERROR_SUCCESS) return -1;
  return static_cast<long>(got);
}

BOOL ReadOptionIdList(PDEVOBJ devobj, DEVOPTION* opt) {
  if (devobj == nullptr || opt == nullptr) return FALSE;
  return LoadOptionIdList(PrinterUserKey(devobj->hPrinter).get(), RenderModel().optionList, opt);
}

BOOL ReadEncryptionKeyRegistry(HANDLE printer, DWORD /*jobId*/, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                               DWORD* keyLength) {
  if (keyState == nullptr || keyLength == nullptr) return FALSE;
  const PrinterUserKey values(printer);
  DWORD state = 0, length = 0;
  BYTE data[kDeviceKeyBytes] = {};
  if (values.Read(L"EncryptionKeyChk", &state, sizeof state) != sizeof state ||
      values.Read(L"EncryptionKeyData", data, sizeof data) < 0 ||
      values.Read(L"EncryptionKeyLen", &length, sizeof length) != sizeof length) {
    return FALSE;
  }
  *keyState = state;
  std::memcpy(key, data, sizeof data);
  *keyLength = length;
  return TRUE;
}

BOOL ApplyUserEncryptionKey(PDEVOBJ devobj, DEVOPTION* opt) {
  if (devobj == nullptr || opt == nullptr) return TRUE;
  DWORD state = 0, length = 0;
  BYTE key[kDeviceKeyBytes];
  // A length beyond the key's field would make the decipherer read past it:
  // such values count as missing and the printer's key stands.
  if (ReadEncryptionKeyRegistry(devobj->hPrinter, 0, &state, key, &length) && (length & 0xFFFF) <= kDeviceKeyBytes) {
    opt->nKeyState = static_cast<int16_t>(state & 0xFFFF);
    opt->nKeyLength = static_cast<int16_t>(length & 0xFFFF);
    std::memcpy(opt->szDeviceKey, key, sizeof key);
  }
  return TRUE;
}
