/*
 * The scopes living on a thread form a list from the innermost outwards, linked through outer_. A
 * PrinterUserKey first asks that list for a shared key and opens its own only when no scope
 * matches its printer.
 */
#include "cps/umode/data/printer_user_key.h"

#include "common/auth/auth_keys.h"
#include "common/facts/user_reg_key.h"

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
  // Scopes must end in the reverse order of their start, on the thread that made them, or the list
  // would keep a dead one.
  if (t_key_scope == this) t_key_scope = outer_;
}

bool PrinterUserKeyScope::Shared(HANDLE printer, HKEY* key) {
  for (PrinterUserKeyScope* scope = t_key_scope; scope != nullptr; scope = scope->outer_) {
    if (scope->printer_ != printer) continue;
    if (!scope->asked_) {
      scope->key_.reset(OpenPrinterUserKey(printer));
      // Set even when the open failed, so a key that is not there is looked for once per scope.
      scope->asked_ = true;
    }
    *key = scope->key_.get();
    return true;
  }
  return false;
}

PrinterUserKey::PrinterUserKey(HANDLE printer) {
  // Shared also returns true with a null key, and then no second open is tried.
  if (printer == nullptr || PrinterUserKeyScope::Shared(printer, &key_)) return;
  owned_.reset(OpenPrinterUserKey(printer));
  key_ = owned_.get();
}

long PrinterUserKey::Read(const WCHAR* name, void* data, DWORD size) const {
  if (key_ == nullptr) return -1;
  DWORD got = size;
  // A value larger than `size` makes the query fail and so gives -1, not a shortened value.
  if (RegQueryValueExW(key_, name, nullptr, nullptr, static_cast<BYTE*>(data), &got) != ERROR_SUCCESS) return -1;
  return static_cast<long>(got);
}
