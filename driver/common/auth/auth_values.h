// The values of the authentication keys, one reader or writer each. A value
// that is missing, of another type or larger than its field is not taken: the
// reader answers 0 and leaves the field and its length as they were. Texts
// read are always terminated.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/auth/auth_record.h"

BOOL ReadUserType(HKEY key, AUTHRECORD* record);          // "UserType", REG_DWORD, low byte
BOOL ReadUserName(HKEY key, WCHAR name[kUserNameChars]);  // "UserName", REG_SZ, at most 162 bytes
BOOL ReadUserPass(HKEY key, char password[kUserPasswordField], int16_t* length);  // "UserPass"
BOOL ReadUserServerSetting(HKEY key, int16_t* server);               // "UserServerSetting", REG_DWORD, low 16 bits
BOOL ReadDepartmentName(HKEY key, char name[kDepartmentNameChars]);  // "DepartmentName", ANSI, at most 9 bytes
BOOL ReadDepartmentPass(HKEY key, char password[kDepartmentPasswordField], int16_t* length);
BOOL ReadSecurePrintPass(HKEY key, char password[kSecurePrintPasswordField], int16_t* length);  // "Pass"

// The texts with their terminating zero; 0 for a null text or a failed write.
BOOL WriteUserName(HKEY key, const WCHAR* name);
BOOL WriteDepartmentName(HKEY key, const char* name);

// A stored password as REG_BINARY of exactly its stored length. A length
// outside 0..field writes nothing and answers 0; without a cipher (mode 0)
// the value is written empty, so no password is kept in the clear.
BOOL WriteStoredPassword(HKEY key, const WCHAR* value, const char* field, size_t fieldSize, int16_t length);
