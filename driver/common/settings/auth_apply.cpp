// Stored authentication into a record.
#include "common/settings/auth_apply.h"

#include <cstring>

// Carries stored authentication into a settings record as raw field copies. The asserts hold both
// sides to equal sizes because each copy takes its length from the destination: a larger
// destination field would read past the stored one.
static_assert(sizeof(OEMDEV::szRecipientUserName) == sizeof(AUTHRECORD::userName));
static_assert(sizeof(OEMDEV::szRecipientPassword) == sizeof(AUTHRECORD::userPassword));
static_assert(sizeof(OEMDEV::szDepartmentName) == sizeof(AUTHRECORD::departmentName));
static_assert(sizeof(OEMDEV::szDepartmentPassword) == sizeof(AUTHRECORD::departmentPassword));
static_assert(sizeof(OEMDEV::szJobPassword) == sizeof(AUTHRECORD::securePrintPassword));

// Each password's length is copied as stored, not measured again, so a buffer and its length must
// be carried over together. With a null argument the record keeps its earlier values.
void ApplyAuthSettingsToDevMode(OEMDEV* oem, const AUTHRECORD* stored) {
  if (oem == nullptr || stored == nullptr) return;
  oem->nUserAuthType = stored->userType;
  std::memcpy(oem->szRecipientUserName, stored->userName, sizeof oem->szRecipientUserName);
  std::memcpy(oem->szRecipientPassword, stored->userPassword, sizeof oem->szRecipientPassword);
  oem->nRecipientPasswordLen = stored->userPasswordLength;
  std::memcpy(oem->szDepartmentName, stored->departmentName, sizeof oem->szDepartmentName);
  std::memcpy(oem->szDepartmentPassword, stored->departmentPassword, sizeof oem->szDepartmentPassword);
  oem->nDepartmentPasswordLen = stored->departmentPasswordLength;
  oem->nServerSetting = stored->serverSetting;
  std::memcpy(oem->szJobPassword, stored->securePrintPassword, sizeof oem->szJobPassword);
  oem->nJobPasswordLen = stored->securePrintPasswordLength;
}
