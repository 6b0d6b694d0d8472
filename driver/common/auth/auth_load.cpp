/*
 * Fills an AUTHRECORD from the registry, one key at a time. The Load functions open their key
 * through the printer handle, while ReadAuthRecordBelow walks a table of the same three readers
 * under a key the caller already holds. Both ways overwrite only the values they manage to read,
 * so the record must be initialized beforehand.
 */
#include "common/auth/auth_load.h"

#include "common/auth/auth_keys.h"
#include "common/auth/auth_values.h"
#include "common/handles/handles.h"

namespace {

// Each value is tried even when one before it is missing.
BOOL ReadUserAuthValues(HKEY key, AUTHRECORD* r) {
  // The results are joined with &=, which evaluates its right side even when ok is already 0; &&
  // would skip the later reads.
  BOOL ok = ReadUserType(key, r);
  ok &= ReadUserName(key, r->userName);
  ok &= ReadUserPass(key, r->userPassword, &r->userPasswordLength);
  ok &= ReadUserServerSetting(key, &r->serverSetting);
  return ok;
}

BOOL ReadAccountTrackValues(HKEY key, AUTHRECORD* r) {
  BOOL ok = ReadDepartmentName(key, r->departmentName);
  ok &= ReadDepartmentPass(key, r->departmentPassword, &r->departmentPasswordLength);
  return ok;
}

BOOL ReadSecurePrintValues(HKEY key, AUTHRECORD* r) {
  return ReadSecurePrintPass(key, r->securePrintPassword, &r->securePrintPasswordLength);
}

// The three keys and their readers, in the order every reader follows.
struct AuthKeyReader {
  const WCHAR* subKey;
  BOOL (*read)(HKEY, AUTHRECORD*);
};

// Each subkey is paired with the reader for its values, so a further key needs one more row here
// and no change to the loop.
constexpr AuthKeyReader kAuthKeyReaders[] = {
    {kAuthenticationKeyName, &ReadUserAuthValues},
    {kAccountTrackKeyName, &ReadAccountTrackValues},
    {kSecurePrintKeyName, &ReadSecurePrintValues},
};

}  // namespace

BOOL LoadUserAuthRegistry(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenAuthenticationKey);
  // A return of 0 does not mean an untouched record: when one value is missing, the others have
  // still been stored.
  return key.get() != nullptr && ReadUserAuthValues(key.get(), r);
}

BOOL LoadAccountTrackRegistry(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenAccountTrackKey);
  return key.get() != nullptr && ReadAccountTrackValues(key.get(), r);
}

BOOL LoadSecurePrintRegistry(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  ScopedAuthKey key(printer, OpenSecurePrintKey);
  return key.get() != nullptr && ReadSecurePrintValues(key.get(), r);
}

void ReadAuthRecordBelow(HKEY printerUserKey, AUTHRECORD* r) {
  if (r == nullptr || printerUserKey == nullptr) return;
  for (const AuthKeyReader& reader : kAuthKeyReaders) {
    RegKey key;
    // RegOpenKeyExW opens but does not create, unlike the openers used by the Load functions, and
    // KEY_READ is all the readers need.
    if (RegOpenKeyExW(printerUserKey, reader.subKey, 0, KEY_READ, key.out()) != ERROR_SUCCESS) continue;
    reader.read(key.get(), r);
  }
}
