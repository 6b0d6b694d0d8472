/*
 * Reads and writes the single registry values behind an AUTHRECORD. Readers fetch into a local
 * buffer, check status and type, and only then touch the caller's field, so a refused value
 * changes nothing. Writers limit texts to their field's width and always store a terminator. The
 * password functions share one reader and one writer, which carry the length next to the bytes
 * because the stored form is binary.
 */
#include "common/auth/auth_values.h"

#include <cstring>
#include <string>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"

namespace {

// The size is checked as well as the type, since a REG_DWORD value can be stored with fewer than
// four bytes.
BOOL ReadDword(HKEY key, const WCHAR* value, DWORD* out) {
  DWORD type = 0, data = 0, size = sizeof data;
  if (key == nullptr ||
      RegQueryValueExW(key, value, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof data)
    return FALSE;
  *out = data;
  return TRUE;
}

// A binary value of at most `fieldSize` bytes, through a scratch buffer so
// that a refused value never reaches the field.
BOOL ReadStoredPassword(HKEY key, const WCHAR* value, char* field, size_t fieldSize, int16_t* length) {
  if (key == nullptr || field == nullptr || length == nullptr) return FALSE;
  // The query is told fieldSize, not the size of this buffer, so fieldSize must not exceed 128;
  // the callers pass 81 and 73.
  BYTE scratch[128];
  DWORD type = 0, size = static_cast<DWORD>(fieldSize);
  LSTATUS status = RegQueryValueExW(key, value, nullptr, &type, scratch, &size);
  BOOL ok = status == ERROR_SUCCESS && type == REG_BINARY && size <= fieldSize;
  if (ok) {
    // Clears the whole field first, so that a shorter password leaves no tail of a longer one: 16
    // bytes over an old 32 leave bytes 16 to 31 zero.
    std::memset(field, 0, fieldSize);
    std::memcpy(field, scratch, size);
    *length = static_cast<int16_t>(size);
  }
  // Runs on the refused path too, as the query may have put bytes there before the type was
  // checked.
  SecureZeroMemory(scratch, sizeof scratch);
  return ok;
}

}  // namespace

BOOL ReadUserType(HKEY key, AUTHRECORD* record) {
  DWORD value = 0;
  if (record == nullptr || !ReadDword(key, L"UserType", &value)) return FALSE;
  // Keeps the low byte only, so a stored 257 becomes 1.
  record->userType = static_cast<uint8_t>(value);
  return TRUE;
}

BOOL ReadUserServerSetting(HKEY key, int16_t* server) {
  DWORD value = 0;
  if (server == nullptr || !ReadDword(key, L"UserServerSetting", &value)) return FALSE;
  *server = static_cast<int16_t>(value);
  return TRUE;
}

BOOL ReadUserName(HKEY key, WCHAR name[kUserNameChars]) {
  if (key == nullptr || name == nullptr) return FALSE;
  // Zeroed: the field takes the whole buffer, and nothing of the stack may
  // follow the name into the settings.
  WCHAR scratch[kUserNameChars] = {};
  DWORD type = 0, size = sizeof scratch;
  if (RegQueryValueExW(key, L"UserName", nullptr, &type, reinterpret_cast<BYTE*>(scratch), &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return FALSE;
  // The registry does not guarantee that a REG_SZ value ends with a zero, and size counts bytes.
  // "Bob" with its terminator gives 8 bytes, 4 characters, and a harmless zero at index 4. A value
  // of 162 bytes gives 81 characters, so the zero goes to index 80 and replaces whatever was last.
  size_t chars = size / sizeof(WCHAR);
  scratch[chars < kUserNameChars ? chars : kUserNameChars - 1] = L'\0';
  std::memcpy(name, scratch, sizeof scratch);
  return TRUE;
}

BOOL ReadDepartmentName(HKEY key, char name[kDepartmentNameChars]) {
  if (key == nullptr || name == nullptr) return FALSE;
  char scratch[kDepartmentNameChars] = {};
  DWORD type = 0, size = sizeof scratch;
  if (RegQueryValueExA(key, "DepartmentName", nullptr, &type, reinterpret_cast<BYTE*>(scratch), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return FALSE;
  // The same termination for an ANSI text, where bytes and characters are counted alike: a full 9
  // bytes keep the first 8.
  scratch[size < kDepartmentNameChars ? size : kDepartmentNameChars - 1] = '\0';
  std::memcpy(name, scratch, sizeof scratch);
  return TRUE;
}

BOOL ReadUserPass(HKEY key, char password[kUserPasswordField], int16_t* length) {
  return ReadStoredPassword(key, L"UserPass", password, kUserPasswordField, length);
}

BOOL ReadDepartmentPass(HKEY key, char password[kDepartmentPasswordField], int16_t* length) {
  return ReadStoredPassword(key, L"DepartmentPass", password, kDepartmentPasswordField, length);
}

BOOL ReadSecurePrintPass(HKEY key, char password[kSecurePrintPasswordField], int16_t* length) {
  return ReadStoredPassword(key, L"Pass", password, kSecurePrintPasswordField, length);
}

BOOL WriteUserName(HKEY key, const WCHAR* name) {
  if (key == nullptr || name == nullptr) return FALSE;
  // At most 80 characters are looked at, so a name without a terminator is not read past its
  // field. "Bob" gives (3 + 1) * 2 = 8 bytes, and the next line turns that back into 3 characters;
  // the copy supplies the terminator even where the name was cut.
  DWORD bytes = static_cast<DWORD>((wcsnlen(name, kUserNameChars - 1) + 1) * sizeof(WCHAR));
  std::wstring text(name, bytes / sizeof(WCHAR) - 1);
  return RegSetValueExW(key, L"UserName", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
         ERROR_SUCCESS;
}

BOOL WriteDepartmentName(HKEY key, const char* name) {
  if (key == nullptr || name == nullptr) return FALSE;
  std::string text(name, strnlen(name, kDepartmentNameChars - 1));
  return RegSetValueExA(key, "DepartmentName", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

BOOL WriteStoredPassword(HKEY key, const WCHAR* value, const char* field, size_t fieldSize, int16_t length) {
  // The sign is tested before the cast to size_t, which would turn a negative length into a huge
  // one.
  if (key == nullptr || field == nullptr || length < 0 || static_cast<size_t>(length) > fieldSize) return FALSE;
  // With no cipher configured only the key table's form is kept: a field a
  // caller filled with the text itself never reaches the registry.
  const bool kept = GetEncryptSetting().mode != ENCRYPT_NONE ||
                    IsTableAesForm(field, static_cast<uint32_t>(length), static_cast<uint32_t>(fieldSize));
  // A refused form still writes the value, with zero bytes, which replaces any password stored
  // earlier. The reader accepts it and returns length 0 with a zeroed field.
  DWORD bytes = kept ? static_cast<DWORD>(length) : 0;
  return RegSetValueExW(key, value, 0, REG_BINARY, reinterpret_cast<const BYTE*>(field), bytes) == ERROR_SUCCESS;
}
