/*
 * Saves a user's authentication settings to the registry and loads them back. Saving goes from
 * OEMDEV through a temporary AUTHRECORD into three keys; loading runs the other way, starting from
 * the defaults. The temporary records hold stored passwords and are wiped before they go out of
 * use.
 */
#include "common/auth/auth_store.h"

#include <memory>

#include "common/auth/auth_keys.h"
#include "common/auth/auth_load.h"
#include "common/auth/auth_values.h"

namespace {

BOOL SaveAccountTrack(HANDLE printer, const AUTHRECORD& r) {
  ScopedAuthKey key(printer, OpenAccountTrackKey);
  if (key.get() == nullptr) return FALSE;
  // Both writes run before their results are joined, so a failed name does not keep the password
  // from being tried.
  BOOL name = WriteDepartmentName(key.get(), r.departmentName);
  BOOL pass = WriteStoredPassword(key.get(), L"DepartmentPass", r.departmentPassword, sizeof r.departmentPassword,
                                  r.departmentPasswordLength);
  return name && pass;
}

BOOL SaveSecurePrint(HANDLE printer, const AUTHRECORD& r) {
  ScopedAuthKey key(printer, OpenSecurePrintKey);
  return key.get() != nullptr && WriteStoredPassword(key.get(), L"Pass", r.securePrintPassword,
                                                     sizeof r.securePrintPassword, r.securePrintPasswordLength);
}

}  // namespace

BOOL SaveUserAuthentication(HANDLE printer, const AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenAuthenticationKey);
  if (key.get() == nullptr) return FALSE;
  DWORD type = r->userType;
  // Widened with its sign: -1 is stored as 0xFFFFFFFF, and the reader's cut to 16 bits gives -1
  // again.
  DWORD server = static_cast<DWORD>(static_cast<int32_t>(r->serverSetting));
  BOOL ok = RegSetValueExW(key.get(), L"UserType", 0, REG_DWORD, reinterpret_cast<BYTE*>(&type), sizeof type) ==
            ERROR_SUCCESS;
  ok &= WriteUserName(key.get(), r->userName);
  ok &= WriteStoredPassword(key.get(), L"UserPass", r->userPassword, sizeof r->userPassword, r->userPasswordLength);
  ok &= RegSetValueExW(key.get(), L"UserServerSetting", 0, REG_DWORD, reinterpret_cast<BYTE*>(&server),
                       sizeof server) == ERROR_SUCCESS;
  return ok;
}

BOOL SaveAuthenticationSettings(HANDLE printer, const OEMDEV* devmode) {
  if (devmode == nullptr) return FALSE;
  auto record = std::make_unique<AUTHRECORD>();
  InitAuthRecord(record.get());
  BuildAuthRecord(record.get(), devmode);
  // Kept in separate variables so that all three saves run; calls chained with && would stop at
  // the first failure.
  BOOL user = SaveUserAuthentication(printer, record.get());
  BOOL account = SaveAccountTrack(printer, *record);
  BOOL secure = SaveSecurePrint(printer, *record);
  // SecureZeroMemory is used since a plain memset just before the memory is freed may be optimized
  // away.
  SecureZeroMemory(record.get(), sizeof *record);
  return user && account && secure;
}

void ReadAuthRecord(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return;
  // Must come before the loads, which leave unread fields alone; the caller's record may hold
  // anything until then. The loads' results are dropped because a missing key simply means
  // defaults.
  InitAuthRecord(r);
  LoadUserAuthRegistry(printer, r);
  LoadAccountTrackRegistry(printer, r);
  LoadSecurePrintRegistry(printer, r);
}

void LoadAuthenticationSettings(HANDLE printer, OEMDEV* devmode) {
  if (devmode == nullptr) return;
  AUTHRECORD record;
  ReadAuthRecord(printer, &record);
  // Every mapped field is overwritten, including those with nothing stored: with no keys present,
  // the settings become public user, server 1 and empty texts.
  ApplyAuthRecord(devmode, &record);
  SecureZeroMemory(&record, sizeof record);
}
