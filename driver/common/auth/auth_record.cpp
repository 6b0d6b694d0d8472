#include "common/auth/auth_record.h"

#include <cstddef>
#include <cstring>

#include "common/oemdev/oemdev.h"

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
  record->serverSetting = 1;
}

namespace {

// Where each of the ten values sits in OEMDEV and in the record.
struct FieldPair {
  size_t devmode;
  size_t record;
  size_t size;
};

#define AUTH_FIELD(dev, rec) \
  { offsetof(OEMDEV, dev), offsetof(AUTHRECORD, rec), sizeof(AUTHRECORD::rec) }
constexpr FieldPair kFields[] = {
    AUTH_FIELD(nUserAuthType, userType),
    AUTH_FIELD(szRecipientUserName, userName),
    AUTH_FIELD(szRecipientPassword, userPassword),
    AUTH_FIELD(nRecipientPasswordLen, userPasswordLength),
    AUTH_FIELD(szDepartmentName, departmentName),
    AUTH_FIELD(szDepartmentPassword, departmentPassword),
    AUTH_FIELD(nDepartmentPasswordLen, departmentPasswordLength),
    AUTH_FIELD(nServerSetting, serverSetting),
    AUTH_FIELD(szJobPassword, securePrintPassword),
    AUTH_FIELD(nJobPasswordLen, securePrintPasswordLength),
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
