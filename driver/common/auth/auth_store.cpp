#include "auth/auth_store.h"

#include <memory>

#include "auth/auth_keys.h"
#include "auth/auth_values.h"

namespace {

class OpenKey {
 public:
  OpenKey(HANDLE printer, BOOL (*open)(HANDLE, HKEY*)) { open(printer, &key_); }
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

BOOL SaveAccountTrack(HANDLE printer, const AUTHRECORD& r) {
  OpenKey key(printer, OpenAccountTrackKey);
  if (key.get() == nullptr) return FALSE;
  BOOL name = WriteDepartmentName(key.get(), r.departmentName);
  BOOL pass = WriteStoredPassword(key.get(), L"DepartmentPass", r.departmentPassword, sizeof r.departmentPassword,
                                  r.departmentPasswordLength);
  return name && pass;
}

BOOL SaveSecurePrint(HANDLE printer, const AUTHRECORD& r) {
  OpenKey key(printer, OpenSecurePrintKey);
  return key.get() != nullptr && WriteStoredPassword(key.get(), L"Pass", r.securePrintPassword,
                                                     sizeof r.securePrintPassword, r.securePrintPasswordLength);
}

}  // namespace

BOOL SaveUserAuthentication(HANDLE printer, const AUTHRECORD* r) {
  if (r == nullptr) return FALSE;
  OpenKey key(printer, OpenAuthenticationKey);
  if (key.get() == nullptr) return FALSE;
  DWORD type = r->userType;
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
  BOOL user = SaveUserAuthentication(printer, record.get());
  BOOL account = SaveAccountTrack(printer, *record);
  BOOL secure = SaveSecurePrint(printer, *record);
  SecureZeroMemory(record.get(), sizeof *record);
  return user && account && secure;
}

void ReadAuthRecord(HANDLE printer, AUTHRECORD* r) {
  if (r == nullptr) return;
  InitAuthRecord(r);
  {
    OpenKey key(printer, OpenAuthenticationKey);
    ReadUserType(key.get(), r);
    ReadUserName(key.get(), r->userName);
    ReadUserPass(key.get(), r->userPassword, &r->userPasswordLength);
    ReadUserServerSetting(key.get(), &r->serverSetting);
  }
  {
    OpenKey key(printer, OpenAccountTrackKey);
    ReadDepartmentName(key.get(), r->departmentName);
    ReadDepartmentPass(key.get(), r->departmentPassword, &r->departmentPasswordLength);
  }
  OpenKey key(printer, OpenSecurePrintKey);
  ReadSecurePrintPass(key.get(), r->securePrintPassword, &r->securePrintPasswordLength);
}

void LoadAuthenticationSettings(HANDLE printer, OEMDEV* devmode) {
  if (devmode == nullptr) return;
  AUTHRECORD record;
  ReadAuthRecord(printer, &record);
  ApplyAuthRecord(devmode, &record);
  SecureZeroMemory(&record, sizeof record);
}
