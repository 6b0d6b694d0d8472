// The job's confirmed authentication entries, which the user-interface
// plug-in stores per user ("UserAuth") before the job is spooled and the
// renderer reads at the start of the job's stream. Texts end within their
// width; the password fields are stored (enciphered) forms, carried as bytes.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct OEMDEV;

#pragma pack(push, 1)
struct USERAUTH {
  uint8_t userMode;  // 0 public user, 1 recorded user
  WCHAR userName[81];
  char userPassword[81];
  int16_t userPasswordLength;
  char departmentName[9];
  char departmentPassword[73];
  int16_t departmentPasswordLength;
  int16_t serverSetting;
  char treeDomainName[81];
  char expenseCode[9];
  char expenseCodePassword[73];
  int16_t expenseCodePasswordLength;
};
#pragma pack(pop)

static_assert(offsetof(USERAUTH, userName) == 1 && offsetof(USERAUTH, userPassword) == 163 &&
              offsetof(USERAUTH, userPasswordLength) == 244 && offsetof(USERAUTH, departmentName) == 246 &&
              offsetof(USERAUTH, departmentPassword) == 255 && offsetof(USERAUTH, departmentPasswordLength) == 328 &&
              offsetof(USERAUTH, serverSetting) == 330 && offsetof(USERAUTH, treeDomainName) == 332 &&
              offsetof(USERAUTH, expenseCode) == 413 && offsetof(USERAUTH, expenseCodePassword) == 422 &&
              offsetof(USERAUTH, expenseCodePasswordLength) == 495 && sizeof(USERAUTH) == 497);

// Per-user values of a job, under the printer's per-user key.
inline constexpr WCHAR kUserAuthValue[] = L"UserAuth";
inline constexpr WCHAR kUserAuthMiddleServerValue[] = L"UserAuth_MiddleServer";  // CUSTOMFIELDBLOCK, 4452 bytes
inline constexpr WCHAR kUserAuthSetValue[] = L"UserAuthSet";                     // DWORD: 1 when either was stored

// The record from the job's OEMDEV: texts cut and terminated within their
// widths, stored passwords copied whole with their lengths.
void BuildUserAuth(const OEMDEV& oem, USERAUTH* out);
