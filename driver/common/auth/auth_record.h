// AUTHRECORD: a user's stored authentication settings for one printer, as
// they travel between OEMDEV and the per-user registry store. Passwords are
// in stored form (enciphered) throughout.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct OEMDEV;

inline constexpr size_t kUserNameChars = 81;
inline constexpr size_t kUserPasswordField = 81;
inline constexpr size_t kDepartmentNameChars = 9;
inline constexpr size_t kDepartmentPasswordField = 73;
inline constexpr size_t kSecurePrintPasswordField = 73;

struct AUTHRECORD {
  uint8_t userType;  // 0 public user, 1 registered user
  WCHAR userName[kUserNameChars];
  char userPassword[kUserPasswordField];
  int16_t userPasswordLength;
  char departmentName[kDepartmentNameChars];  // ANSI
  char departmentPassword[kDepartmentPasswordField];
  int16_t departmentPasswordLength;
  int16_t serverSetting;  // authentication server number, 1..20
  char securePrintPassword[kSecurePrintPasswordField];
  int16_t securePrintPasswordLength;
};

static_assert(offsetof(AUTHRECORD, userName) == 2);
static_assert(offsetof(AUTHRECORD, userPassword) == 164);
static_assert(offsetof(AUTHRECORD, userPasswordLength) == 246);
static_assert(offsetof(AUTHRECORD, departmentName) == 248);
static_assert(offsetof(AUTHRECORD, departmentPassword) == 257);
static_assert(offsetof(AUTHRECORD, departmentPasswordLength) == 330);
static_assert(offsetof(AUTHRECORD, serverSetting) == 332);
static_assert(offsetof(AUTHRECORD, securePrintPassword) == 334);
static_assert(offsetof(AUTHRECORD, securePrintPasswordLength) == 408);
static_assert(sizeof(AUTHRECORD) == 410);

// The record before anything is read: public user, server 1, all else empty.
void InitAuthRecord(AUTHRECORD* record);
// The ten values of OEMDEV into the record; nothing when either is null.
void BuildAuthRecord(AUTHRECORD* record, const OEMDEV* devmode);
// The reverse copy, into the fields BuildAuthRecord takes them from.
void ApplyAuthRecord(OEMDEV* devmode, const AUTHRECORD* record);

// Clears the stored credentials from a settings record that leaves the
// user (a DEVMODE a host or an export may keep where other users read it, a
// printer's default, a shared preset): the user, department and secure-print
// passwords with their lengths, and the record's other password texts; the
// checksum is counted again. The user's own store keeps them, and every
// job and sheet reads them from there. Nothing for a null record.
void ClearStoredCredentials(OEMDEV* devmode);
// The same for the settings record inside a DEVMODE; false when it holds none.
bool ClearDevModeCredentials(DEVMODEW* devmode);
