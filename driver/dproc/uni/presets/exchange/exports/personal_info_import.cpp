// SPRINST_PersonalInfoImport: the user, department, server and account
// values of an INI file's [PersonalInfo] taken into the printer's stored
// authentication values. Each value is checked before it is taken;
// passwords are enciphered at once and their plain texts wiped.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>

#include "common/trace/barrier.h"
#include "common/auth/auth_store.h"
#include "common/cipher/setting_cipher.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_text.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"

#include "common/contracts/dproc_funcs.h"

namespace {

constexpr WCHAR kSection[] = L"PersonalInfo";

// A value of the section: present, and its text (at most 1023 characters).
struct Entry {
  bool present = false;
  std::wstring text;
};

Entry ReadEntry(const std::wstring& path, const WCHAR* key) {
  Entry entry;
  WCHAR marker[4];
  // A key that is missing gives the default, one that an empty value gives "".
  GetPrivateProfileStringW(kSection, key, L"\x1F", marker, 4, path.c_str());
  if (wcscmp(marker, L"\x1F") == 0) return entry;
  entry.present = true;
  std::wstring buffer(1024, L'\0');
  const DWORD n = GetPrivateProfileStringW(kSection, key, L"", buffer.data(), 1024, path.c_str());
  entry.text.assign(buffer.c_str(), n);
  SecureZeroMemory(buffer.data(), buffer.size() * sizeof(WCHAR));
  return entry;
}

// A value is checked by the edit-field definition the model's data gives
// the field of that name (length, character classes), within `limit`
// characters; it is always printable text, and a password or code plain
// ASCII besides (it is sent to the device as such).
bool ValidText(const char* field, const std::wstring& text, size_t limit, bool ascii) {
  if (text.empty() || text.size() > limit) return false;
  for (WCHAR c : text) {
    if (c < 0x20 || c == 0x7F) return false;
    if (ascii && c > 0x7E) return false;
  }
  return ValidateFieldValueByName(field, text.c_str(), static_cast<int>(limit)) != 0;
}

bool ToAnsi(const std::wstring& text, char* field, size_t bytes) {
  std::string ansi;
  if (!EncodeAnsi(text, &ansi) || ansi.size() >= bytes) return false;
  memset(field, 0, bytes);
  memcpy(field, ansi.data(), ansi.size());
  SecureZeroMemory(ansi.data(), ansi.size());
  return true;
}

// Enciphers a password into its stored field; the plain text never stays there.
bool StorePassword(HANDLE printer, const std::wstring& text, char* field, size_t bytes, int16_t* length) {
  if (!ToAnsi(text, field, bytes)) return false;
  const int32_t stored = EncryptSettingString(printer, field, static_cast<uint32_t>(bytes));
  if (stored <= 0) {
    SecureZeroMemory(field, bytes);
    return false;
  }
  *length = static_cast<int16_t>(stored);
  return true;
}

class PersonalImport {
 public:
  PersonalImport(HANDLE printer, OEMDEV* oem) : printer_(printer), oem_(oem) {}

  // Takes one value; an invalid one marks the result 14 and is not taken.
  template <typename Apply>
  void Take(const Entry& entry, Apply apply) {
    if (!entry.present || entry.text.empty()) return;
    if (!apply(entry.text)) invalid_ = true;
  }
  uint32_t result() const { return invalid_ ? kSprinstPersonalValue : kSprinstDone; }
  HANDLE printer() const { return printer_; }
  OEMDEV* oem() const { return oem_; }

 private:
  HANDLE printer_;
  OEMDEV* oem_;
  bool invalid_ = false;
};

bool ParseServer(const std::wstring& text, int16_t* server) {
  if (text.empty() || text.size() > 2) return false;
  int value = 0;
  for (WCHAR c : text) {
    if (c < L'0' || c > L'9') return false;
    value = value * 10 + (c - L'0');
  }
  if (value < 1 || value > 20) return false;
  *server = static_cast<int16_t>(value);
  return true;
}

void TakeUser(PersonalImport& in, const Entry& name, const Entry& key) {
  OEMDEV* oem = in.oem();
  in.Take(name, [&](const std::wstring& text) {
    if (!ValidText("RecipientUserName", text, FieldChars(&OEMDEV::szRecipientUserName), false)) return false;
    if (text == L"Public") {
      oem->nUserAuthType = 0;
      return true;
    }
    oem->nUserAuthType = 1;
    wmemset(oem->szRecipientUserName, L'\0', std::size(oem->szRecipientUserName));
    wmemcpy(oem->szRecipientUserName, text.data(), text.size());
    return true;
  });
  in.Take(key, [&](const std::wstring& text) {
    return ValidText("RecipientPassword", text, 64, true) && StorePassword(in.printer(), text, oem->szRecipientPassword,
                                                      sizeof oem->szRecipientPassword, &oem->nRecipientPasswordLen);
  });
  if (name.present) {
    if (oem->nUserAuthType == 0)
      oem->bUserAuthentication = 1;
    else if (key.present)
      oem->bUserAuthentication = oem->szRecipientUserName[0] != L'\0' && oem->nRecipientPasswordLen > 0 ? 1 : 0;
  }
}

void TakeDepartment(PersonalImport& in, const Entry& name, const Entry& key) {
  OEMDEV* oem = in.oem();
  in.Take(name, [&](const std::wstring& text) {
    return ValidText("DepartmentName", text, FieldChars(&OEMDEV::szDepartmentName), true) &&
           ToAnsi(text, oem->szDepartmentName, sizeof oem->szDepartmentName);
  });
  in.Take(key, [&](const std::wstring& text) {
    return ValidText("DepartmentPassword", text, 8, true) && StorePassword(in.printer(), text, oem->szDepartmentPassword,
                                                     sizeof oem->szDepartmentPassword, &oem->nDepartmentPasswordLen);
  });
  if (name.present && key.present)
    oem->bAccountTracking = oem->szDepartmentName[0] != '\0' && oem->nDepartmentPasswordLen > 0 ? 1 : 0;
}

uint32_t ImportPersonalInfo(const char* printerA, const char* pathA) {
  PrinterSettings printer;
  if (uint32_t code = printer.Begin(printerA, pathA, kSprinstFileRead, PrinterAccess::AdministerWhenAllowed))
    return code;
  const std::wstring& path = printer.path();
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return kSprinstFileRead;

  // The stored values are the starting point, so values the file does not
  // name stay as they were.
  auto oem = std::make_unique<OEMDEV>(*printer.oem());
  LoadAuthenticationSettings(printer.handle(), oem.get());
  PersonalImport in(printer.handle(), oem.get());
  TakeUser(in, ReadEntry(path, L"QVUserName"), ReadEntry(path, L"QVUserKey"));
  TakeDepartment(in, ReadEntry(path, L"QVSectionName"), ReadEntry(path, L"QVSectionKey"));
  in.Take(ReadEntry(path, L"ServerSetting"), [&](const std::wstring& text) { return ParseServer(text, &oem->nServerSetting); });

  const DEVDESC& desc = UiDevDesc();
  auto feature = [&](DevSwitch s) { return desc.sw(s) != 0; };
  if (feature(DevSwitch::TreeDomainName)) {
    in.Take(ReadEntry(path, L"TreeDomainName"), [&](const std::wstring& text) {
      return ValidText("TreeDomainName", text, FieldChars(&OEMDEV::szTreeDomainName), false) &&
             ToAnsi(text, oem->szTreeDomainName, sizeof oem->szTreeDomainName);
    });
  }
  if (feature(DevSwitch::ExpenseCode)) {
    in.Take(ReadEntry(path, L"ExpenseCode"), [&](const std::wstring& text) {
      return ValidText("ExpenseCode", text, FieldChars(&OEMDEV::szExpenseCode), true) &&
             ToAnsi(text, oem->szExpenseCode, sizeof oem->szExpenseCode);
    });
  }
  if (feature(DevSwitch::ExpenseCodePassword)) {
    in.Take(ReadEntry(path, L"ExpenseCodePassword"), [&](const std::wstring& text) {
      return ValidText("ExpenseCodePassword", text, 8, true) && StorePassword(printer.handle(), text, oem->szExpenseCodePassword,
                                                       sizeof oem->szExpenseCodePassword, &oem->nExpenseCodePasswordLen);
    });
  }
  UpdateOEMDevChecksum(oem.get());
  if (!SaveAuthenticationSettings(printer.handle(), oem.get())) return kSprinstStore;
  // The values that the authentication keys do not hold (tree or domain,
  // expense code) live in the printer's DEVMODE.
  memcpy(printer.oem(), oem.get(), sizeof(OEMDEV));
  SecureZeroMemory(oem.get(), sizeof(OEMDEV));
  if (uint32_t code = printer.StoreDevMode()) return code;
  return in.result();
}

}  // namespace

extern "C" LONG WINAPI SPRINST_PersonalInfoImport(LPCSTR printer, LPCSTR path) {
  // Whatever escapes the work reads as memory that could not be allocated.
  return Barrier("SPRINST_PersonalInfoImport", static_cast<LONG>(kSprinstMemory),
                 [&]() -> LONG { return static_cast<LONG>(ImportPersonalInfo(printer, path)); });
}
