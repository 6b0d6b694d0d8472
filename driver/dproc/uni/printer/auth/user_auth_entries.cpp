/*
 * Carries the typed names and passwords between the edits and OEMDEV's fixed-size fields. Texts
 * pass through a zero-filled ANSI buffer, and passwords are then enciphered in place and stored
 * with their length, where 0 means no password. Showing a password runs the same way backwards on
 * a private copy. CheckUserAuthEntries writes nothing and is meant to run before the storing,
 * which reports a password it could not keep.
 */
#include "dproc/uni/printer/auth/user_auth_entries.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/cipher/setting_cipher.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/hints/hint_text.h"

// The whole buffer is cleared first, so no remains of an earlier, longer text follow a short one.
// StoreEnciphered depends on this, as it enciphers all size bytes.
void ReadAnsiText(DlgView& view, int id, char* out, size_t size) {
  std::memset(out, 0, size);
  std::wstring text = view.GetText(id);
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out, static_cast<int>(size - 1), nullptr, nullptr);
  out[size - 1] = '\0';
  SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
}

void ShowDeciphered(DlgView& view, int id, HANDLE printer, const char* field, size_t size, int16_t length) {
  // One byte more than the field, so the text ends in a zero even when the password fills the
  // field.
  std::vector<char> plain(size + 1, 0);
  if (length > 0 && static_cast<size_t>(length) <= size) {
    std::memcpy(plain.data(), field, size);
    // Deciphering works in place. After a failure the buffer would still hold enciphered bytes, so
    // it is cleared and the edit shows nothing.
    if (DecryptSettingString(printer, plain.data(), static_cast<uint32_t>(length), static_cast<int32_t>(size)) <= 0)
      SecureZeroMemory(plain.data(), plain.size());
  }
  std::wstring text = AnsiFieldText(plain.data(), size);
  view.SetText(id, text);
  SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
  SecureZeroMemory(plain.data(), plain.size());
}

namespace {

constexpr int kEntriesCaptionRow = 1;
constexpr int kUnusableRow = 4;  // "The entry cannot be used."

}  // namespace

bool CheckUserAuthEntries(DlgView& view, int16_t authKind, int16_t accountKind, int userType) {
  // Name and password count only for the registered user, type 1; a public user passes without
  // them.
  if (userType == 1 && UserAuthOn(authKind)) {
    if (!ValidateEditField(view, kAuthUserName, false, 0, 0, 80)) return false;
    if (!ValidateEditField(view, kAuthPassword, false, 0, 0, 64)) return false;
  }
  if (DepartmentOn(authKind, accountKind, 1)) {
    if (!ValidateEditField(view, kAuthDepartment, false, 0, 0, 8)) return false;
    if (!ValidateEditField(view, kAuthDepartmentPassword, false, 0, 0, 8)) return false;
  }
  return true;
}

bool StoreEnciphered(DlgView& view, int id, HANDLE printer, char* field, size_t size, int16_t* length) {
  std::vector<char> plain(size, 0);
  ReadAnsiText(view, id, plain.data(), size);
  const bool typed = plain[0] != '\0';
  // Nothing typed is no password: an empty field with length 0, which every
  // reader takes as none (enciphered, even an empty text has a length).
  int32_t stored = typed ? EncryptSettingString(printer, plain.data(), static_cast<uint32_t>(size)) : 0;
  std::memset(field, 0, size);
  if (stored > 0) std::memcpy(field, plain.data(), size);
  *length = static_cast<int16_t>(std::max<int32_t>(stored, 0));
  SecureZeroMemory(plain.data(), plain.size());
  // An empty field has two meanings that only typed tells apart: nothing entered is a success,
  // while an entered text with a stored length of 0 is a failure.
  return stored > 0 || !typed;
}

bool StoreUserAuthEntries(DlgView& view, HANDLE printer, OEMDEV* oem) {
  std::memset(oem->szRecipientUserName, 0, sizeof oem->szRecipientUserName);
  // Cut to 80 characters and copied without a terminator; the clearing above supplies the zeros
  // after a shorter name.
  std::wstring name = view.GetText(kAuthUserName).substr(0, 80);
  std::memcpy(oem->szRecipientUserName, name.c_str(), name.size() * sizeof(WCHAR));
  const bool user = StoreEnciphered(view, kAuthPassword, printer, oem->szRecipientPassword,
                                    sizeof oem->szRecipientPassword, &oem->nRecipientPasswordLen);
  ReadAnsiText(view, kAuthDepartment, oem->szDepartmentName, sizeof oem->szDepartmentName);
  const bool department = StoreEnciphered(view, kAuthDepartmentPassword, printer, oem->szDepartmentPassword,
                                          sizeof oem->szDepartmentPassword, &oem->nDepartmentPasswordLen);
  if (!user) WarnUnstorablePassword(view, kAuthPassword);
  // Both passwords are tried before either result is judged, but only the first failure is
  // reported, so the user gets one message and the focus lands on one edit.
  if (user && !department) WarnUnstorablePassword(view, kAuthDepartmentPassword);
  return user && department;
}

void WarnUnstorablePassword(DlgView& view, int id) {
  std::wstring text = MessageRow(MsgBlock::Message, kUnusableRow);
  // Stands in when the message table has no text for this row.
  if (text.empty()) text = L"The password cannot be stored: it is too long or holds a character that cannot be kept.";
  view.ShowMessage(TooltipText(text.c_str()), MessageRow(MsgBlock::Message, kEntriesCaptionRow), MB_OK | MB_ICONWARNING);
  view.Focus(id);
}
