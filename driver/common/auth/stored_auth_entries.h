// The authentication entries the user confirmed for one job: the per-user
// value "UserAuth" that the user-interface plug-in writes before the job is
// spooled and the rendering plug-in reads when the job's PJL header starts.
// Passwords are in stored (enciphered) form.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/oemdev/oemdev.h"

#pragma pack(push, 1)

struct USERAUTHENTRIES {
  uint8_t userMode;  // 0 public user, 1 recorded user
  WCHAR userName[81];
  char userPassword[81];
  int16_t userPasswordLen;
  char departmentName[9];
  char departmentPassword[73];
  int16_t departmentPasswordLen;
  int16_t serverSetting;
  char treeDomainName[81];
  char expenseCode[9];
  char expenseCodePassword[73];
  int16_t expenseCodePasswordLen;
};

#pragma pack(pop)

static_assert(offsetof(USERAUTHENTRIES, userName) == 1);
static_assert(offsetof(USERAUTHENTRIES, userPassword) == 163);
static_assert(offsetof(USERAUTHENTRIES, userPasswordLen) == 244);
static_assert(offsetof(USERAUTHENTRIES, departmentName) == 246);
static_assert(offsetof(USERAUTHENTRIES, departmentPassword) == 255);
static_assert(offsetof(USERAUTHENTRIES, departmentPasswordLen) == 328);
static_assert(offsetof(USERAUTHENTRIES, serverSetting) == 330);
static_assert(offsetof(USERAUTHENTRIES, treeDomainName) == 332);
static_assert(offsetof(USERAUTHENTRIES, expenseCode) == 413);
static_assert(offsetof(USERAUTHENTRIES, expenseCodePassword) == 422);
static_assert(offsetof(USERAUTHENTRIES, expenseCodePasswordLen) == 495);
static_assert(sizeof(USERAUTHENTRIES) == 497);

// The texts are as wide as the record's fields they are copied from.
static_assert(sizeof(USERAUTHENTRIES::userName) == sizeof(OEMDEV::szRecipientUserName));
static_assert(sizeof(USERAUTHENTRIES::userPassword) == sizeof(OEMDEV::szRecipientPassword));
static_assert(sizeof(USERAUTHENTRIES::departmentName) == sizeof(OEMDEV::szDepartmentName));
static_assert(sizeof(USERAUTHENTRIES::departmentPassword) == sizeof(OEMDEV::szDepartmentPassword));
static_assert(sizeof(USERAUTHENTRIES::treeDomainName) == sizeof(OEMDEV::szTreeDomainName));
static_assert(sizeof(USERAUTHENTRIES::expenseCode) == sizeof(OEMDEV::szExpenseCode));
static_assert(sizeof(USERAUTHENTRIES::expenseCodePassword) == sizeof(OEMDEV::szExpenseCodePassword));
