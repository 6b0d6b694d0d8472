/*
 * Copies authentication values between OEMDEV and AUTHRECORD and wipes the secret ones from an
 * OEMDEV. One table, kFields, holds the offsets, size and credential mark of each value, and both
 * copy directions and the wipe loop over it, so they cannot disagree about which fields belong
 * together. Null pointers make the copies and the wipe do nothing, but InitAuthRecord needs a real
 * record.
 */
#include "common/auth/auth_record.h"

#include <cstddef>
#include <cstring>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_locate.h"

// The copies below are raw memcpy calls sized by the record's field alone. These checks stop the
// build if a field changes width on one side, which would otherwise overrun or cut its neighbour.
static_assert(sizeof(OEMDEV::szRecipientUserName) == sizeof(AUTHRECORD::userName));
static_assert(sizeof(OEMDEV::szRecipientPassword) == sizeof(AUTHRECORD::userPassword));
static_assert(sizeof(OEMDEV::szDepartmentName) == sizeof(AUTHRECORD::departmentName));
static_assert(sizeof(OEMDEV::szDepartmentPassword) == sizeof(AUTHRECORD::departmentPassword));
static_assert(sizeof(OEMDEV::szJobPassword) == sizeof(AUTHRECORD::securePrintPassword));
static_assert(sizeof(OEMDEV::nUserAuthType) == sizeof(AUTHRECORD::userType));
static_assert(sizeof(OEMDEV::nRecipientPasswordLen) == sizeof(AUTHRECORD::userPasswordLength));
static_assert(sizeof(OEMDEV::nDepartmentPasswordLen) == sizeof(AUTHRECORD::departmentPasswordLength));
static_assert(sizeof(OEMDEV::nServerSetting) == sizeof(AUTHRECORD::serverSetting));
static_assert(sizeof(OEMDEV::nJobPasswordLen) == sizeof(AUTHRECORD::securePrintPasswordLength));

void InitAuthRecord(AUTHRECORD* record) {
  SecureZeroMemory(record, sizeof *record);
  record->userType = 0;
  // The one default that is not zero, since server numbers start at 1.
  record->serverSetting = 1;
}

namespace {

// Where each of the ten values sits in OEMDEV and in the record.
struct FieldPair {
  size_t devmode;
  size_t record;
  size_t size;
  bool credential;  // a password or its length
};

// The size comes from the record's member; for securePrintPassword that is 73 bytes, used for
// reading and writing alike.
#define AUTH_FIELD(dev, rec, credential) \
  { offsetof(OEMDEV, dev), offsetof(AUTHRECORD, rec), sizeof(AUTHRECORD::rec), credential }
constexpr FieldPair kFields[] = {
    AUTH_FIELD(nUserAuthType, userType, false),
    AUTH_FIELD(szRecipientUserName, userName, false),
    AUTH_FIELD(szRecipientPassword, userPassword, true),
    AUTH_FIELD(nRecipientPasswordLen, userPasswordLength, true),
    AUTH_FIELD(szDepartmentName, departmentName, false),
    AUTH_FIELD(szDepartmentPassword, departmentPassword, true),
    AUTH_FIELD(nDepartmentPasswordLen, departmentPasswordLength, true),
    AUTH_FIELD(nServerSetting, serverSetting, false),
    AUTH_FIELD(szJobPassword, securePrintPassword, true),
    AUTH_FIELD(nJobPasswordLen, securePrintPasswordLength, true),
};
#undef AUTH_FIELD

}  // namespace

void BuildAuthRecord(AUTHRECORD* record, const OEMDEV* devmode) {
  if (record == nullptr || devmode == nullptr) return;
  for (const FieldPair& f : kFields)
    std::memcpy(reinterpret_cast<char*>(record) + f.record, reinterpret_cast<const char*>(devmode) + f.devmode, f.size);
}

void ApplyAuthRecord(OEMDEV* devmode, const AUTHRECORD* record) {
  if (record == nullptr || devmode == nullptr) return;
  for (const FieldPair& f : kFields)
    std::memcpy(reinterpret_cast<char*>(devmode) + f.devmode, reinterpret_cast<const char*>(record) + f.record, f.size);
}

void ClearStoredCredentials(OEMDEV* devmode) {
  if (devmode == nullptr) return;
  for (const FieldPair& f : kFields) {
    // User type, both names and the server setting are not marked and so survive. A new password
    // field must be marked true here in the table, or it stays behind in the settings.
    if (f.credential) SecureZeroMemory(reinterpret_cast<char*>(devmode) + f.devmode, f.size);
  }
  // The record's older password texts, which no store keeps.
  SecureZeroMemory(devmode->szQVUserKey, sizeof devmode->szQVUserKey);
  SecureZeroMemory(devmode->szQVSectionKey, sizeof devmode->szQVSectionKey);
  // Has to follow the last wipe, because a checksum counted earlier would not match the changed
  // bytes.
  UpdateOEMDevChecksum(devmode);
}

bool ClearDevModeCredentials(DEVMODEW* devmode) {
  // A null DEVMODE and one without a settings record end the same way, with false and nothing
  // changed.
  OEMDEV* oem = devmode != nullptr ? FindOEMDevPtr(devmode) : nullptr;
  if (oem == nullptr) return false;
  ClearStoredCredentials(oem);
  return true;
}
