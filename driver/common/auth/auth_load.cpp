#include "common/auth/auth_load.h"

#include "common/auth/auth_keys.h"
#include "common/auth/auth_values.h"

BOOL LoadUserAuthRegistry(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenAuthenticationKey);
  if (key.get() == nullptr) return FALSE;
  // Each value is tried even when one before it is missing.
  BOOL ok = ReadUserType(key.get(), r);
  ok &= ReadUserName(key.get(), r->userName);
  ok &= ReadUserPass(key.get(), r->userPassword, &r->userPasswordLength);
  ok &= ReadUserServerSetting(key.get(), &r->serverSetting);
  return ok;
}

BOOL LoadAccountTrackRegistry(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenAccountTrackKey);
  if (key.get() == nullptr) return FALSE;
  BOOL ok = ReadDepartmentName(key.get(), r->departmentName);
  ok &= ReadDepartmentPass(key.get(), r->departmentPassword, &r->departmentPasswordLength);
  return ok;
}

BOOL LoadSecurePrintRegistry(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenSecurePrintKey);
  return key.get() != nullptr && ReadSecurePrintPass(key.get(), r->securePrintPassword, &r->securePrintPasswordLength);
}
