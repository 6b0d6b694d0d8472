// SPRINST_PersonalInfoImport: the user, department, server and account
// values of an INI file's [PersonalInfo] taken into the printer's stored
// authentication values. Each value is checked before it is taken;
// passwords are enciphered at once and their plain texts wiped. A file that
// is no text (a zero byte inside a line), or gives no personal values at
// all, is refused whole, the note saying why and where.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/trace/barrier.h"
#include "common/auth/auth_store.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_text.h"
#include "dproc/uni/presets/exchange/exports/password_field.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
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
// ASCII besides (it is sent to the device as such). Empty when it is
// valid, else what is wrong in words (never the value: it may be a password).
std::wstring TextFault(const char* field, const std::wstring& text, size_t limit, bool ascii) {
  if (text.size() > limit) return L"the text is longer than " + std::to_wstring(limit) + L" characters";
  for (WCHAR c : text) {
    if (c < 0x20 || c == 0x7F) return L"the text holds a control character";
    if (ascii && c > 0x7E) return L"a password or code is plain ASCII text (no other characters)";
  }
  if (ValidateFieldValueByName(field, text.c_str(), static_cast<int>(limit)) == 0)
    return L"the text holds a character or has a length the field does not take";
  return {};
}

// The keys of the file's [PersonalInfo] sections with their lines (from 1),
// as the system's profile reader finds them (names in any case, blanks
// around them).
struct PersonalSection {
  bool found = false;
  std::vector<std::pair<std::wstring, int>> keys;

  // The line of the first `key`; 0 when the section does not name it.
  int LineOf(const WCHAR* key) const {
    for (const auto& [name, line] : keys) {
      if (_wcsicmp(name.c_str(), key) == 0) return line;
    }
    return 0;
  }
};

PersonalSection ReadPersonalSection(const std::wstring& text) {
  auto trimmed = [](const std::wstring& t) {
    const size_t first = t.find_first_not_of(L" \t\r");
    const size_t last = t.find_last_not_of(L" \t\r");
    return first == std::wstring::npos ? std::wstring() : t.substr(first, last - first + 1);
  };
  PersonalSection section;
  bool inSection = false;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = trimmed(text.substr(start, end - start));
    ++number;
    start = end + 1;
    if (!line.empty() && line[0] == L'[') {
      const size_t close = line.find(L']');
      inSection = close != std::wstring::npos && _wcsicmp(trimmed(line.substr(1, close - 1)).c_str(), kSection) == 0;
      section.found = section.found || inSection;
      continue;
    }
    const size_t equals = line.find(L'=');
    if (inSection && equals != std::wstring::npos) section.keys.emplace_back(trimmed(line.substr(0, equals)), number);
  }
  return section;
}

// Every key a personal-information file may give, taken or only recognised.
constexpr const WCHAR* kPersonalKeys[] = {
    L"QVUserName",  L"QVUserKey",           L"QVSectionName", L"QVSectionKey", L"ServerSetting", L"TreeDomainName",
    L"ExpenseCode", L"ExpenseCodePassword", L"SecurePrintId", L"SecPassword",  L"BoxFileName",   L"BoxNum"};

// The file's text as the system's profile reader takes it: UTF-16 (either
// byte order) or UTF-8 after its byte-order mark, else the system's code
// page. False, after noting why, for a file that cannot be read, is not
// text or holds nothing.
bool ReadPersonalText(const std::wstring& path, std::wstring* text) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path.c_str(), kIniMaxFileBytes, &bytes)) {
    NoteFileError(GetLastError(), path.c_str());
    return false;
  }
  auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  bool decoded = true;
  text->clear();
  if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    const size_t high = byte(0) == 0xFE ? 0 : 1;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text->push_back(static_cast<WCHAR>((byte(i + high) << 8) | byte(i + 1 - high)));
  } else if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
    decoded = DecodeUtf8(bytes.data() + 3, bytes.size() - 3, text);
  } else {
    decoded = DecodeAnsi(bytes.data(), bytes.size(), text);
  }
  const DWORD error = GetLastError();
  // The file may hold passwords.
  SecureZeroMemory(bytes.data(), bytes.size());
  if (!decoded) {
    NoteFileError(error, path.c_str());
    return false;
  }
  if (!DropTrailingZeros(text)) return false;
  if (text->find_first_not_of(L" \t\r\n") == std::wstring::npos) {
    NoteRefusal(nullptr, nullptr, 0, L"the file is empty");
    return false;
  }
  return true;
}

// Whether the section gives anything to take; else notes why not.
bool GivesPersonalValues(const PersonalSection& section) {
  if (!section.found) {
    NoteRefusal(nullptr, nullptr, 0, L"the file holds no [PersonalInfo] section");
    return false;
  }
  for (const WCHAR* key : kPersonalKeys) {
    if (section.LineOf(key) != 0) return true;
  }
  NoteRefusal(kSection, nullptr, 0, L"the section names none of the personal values (QVUserName, QVUserKey, ...)");
  return false;
}

bool ToAnsi(const std::wstring& text, char* field, size_t bytes) {
  std::string ansi;
  if (!EncodeAnsi(text, &ansi) || ansi.size() >= bytes) return false;
  memset(field, 0, bytes);
  memcpy(field, ansi.data(), ansi.size());
  SecureZeroMemory(ansi.data(), ansi.size());
  return true;
}

class PersonalImport {
 public:
  PersonalImport(HANDLE printer, OEMDEV* oem, const std::wstring& path, const PersonalSection& section)
      : printer_(printer), oem_(oem), path_(path), section_(section) {}

  // Takes one value of the section: `apply` answers an empty text when it
  // took the value, else what is wrong with it. An invalid value is not taken, marks
  // the result 14 and, the first time, notes its key and line.
  template <typename Apply>
  void Take(const WCHAR* key, Apply apply) {
    const Entry entry = ReadEntry(path_, key);
    if (!entry.present || entry.text.empty()) return;
    const std::wstring fault = apply(entry.text);
    if (fault.empty()) return;
    if (!invalid_) NoteRefusal(kSection, key, section_.LineOf(key), fault.c_str());
    invalid_ = true;
  }
  bool Present(const WCHAR* key) const { return ReadEntry(path_, key).present; }
  uint32_t result() const { return invalid_ ? kSprinstPersonalValue : kSprinstDone; }
  HANDLE printer() const { return printer_; }
  OEMDEV* oem() const { return oem_; }

 private:
  HANDLE printer_;
  OEMDEV* oem_;
  const std::wstring& path_;
  const PersonalSection& section_;
  bool invalid_ = false;
};

constexpr wchar_t kNotAnsi[] = L"the text holds a character the system's code page cannot carry";
constexpr wchar_t kNotEnciphered[] = L"the password cannot be enciphered";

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

// A password checked, then enciphered into its stored field.
std::wstring PasswordFault(HANDLE printer, const char* field, const std::wstring& text, size_t limit, char* stored,
                           size_t bytes, int16_t* length) {
  std::wstring fault = TextFault(field, text, limit, true);
  if (fault.empty() && !EncipherPasswordField(printer, text, stored, bytes, length)) fault = kNotEnciphered;
  return fault;
}

// A text checked, then taken in the system's code page.
std::wstring AnsiFault(const char* field, const std::wstring& text, size_t limit, bool ascii, char* stored,
                       size_t bytes) {
  std::wstring fault = TextFault(field, text, limit, ascii);
  if (fault.empty() && !ToAnsi(text, stored, bytes)) fault = kNotAnsi;
  return fault;
}

void TakeUser(PersonalImport& in) {
  OEMDEV* oem = in.oem();
  in.Take(L"QVUserName", [&](const std::wstring& text) {
    std::wstring fault = TextFault("RecipientUserName", text, FieldChars(&OEMDEV::szRecipientUserName), false);
    if (!fault.empty()) return fault;
    if (text == L"Public") {
      oem->nUserAuthType = 0;
      return fault;
    }
    oem->nUserAuthType = 1;
    wmemset(oem->szRecipientUserName, L'\0', std::size(oem->szRecipientUserName));
    wmemcpy(oem->szRecipientUserName, text.data(), text.size());
    return fault;
  });
  in.Take(L"QVUserKey", [&](const std::wstring& text) {
    return PasswordFault(in.printer(), "RecipientPassword", text, 64, oem->szRecipientPassword,
                         sizeof oem->szRecipientPassword, &oem->nRecipientPasswordLen);
  });
  if (in.Present(L"QVUserName")) {
    if (oem->nUserAuthType == 0)
      oem->bUserAuthentication = 1;
    else if (in.Present(L"QVUserKey"))
      oem->bUserAuthentication = oem->szRecipientUserName[0] != L'\0' && oem->nRecipientPasswordLen > 0 ? 1 : 0;
  }
}

void TakeDepartment(PersonalImport& in) {
  OEMDEV* oem = in.oem();
  in.Take(L"QVSectionName", [&](const std::wstring& text) {
    return AnsiFault("DepartmentName", text, FieldChars(&OEMDEV::szDepartmentName), true, oem->szDepartmentName,
                     sizeof oem->szDepartmentName);
  });
  in.Take(L"QVSectionKey", [&](const std::wstring& text) {
    return PasswordFault(in.printer(), "DepartmentPassword", text, 8, oem->szDepartmentPassword,
                         sizeof oem->szDepartmentPassword, &oem->nDepartmentPasswordLen);
  });
  if (in.Present(L"QVSectionName") && in.Present(L"QVSectionKey"))
    oem->bAccountTracking = oem->szDepartmentName[0] != '\0' && oem->nDepartmentPasswordLen > 0 ? 1 : 0;
}

uint32_t ImportPersonalInfo(const char* printerA, const char* pathA) {
  PrinterSettings printer;
  if (uint32_t code = printer.Begin(printerA, pathA, kSprinstFileRead, PrinterAccess::AdministerWhenAllowed))
    return code;
  const std::wstring& path = printer.path();
  BeginRefusalNote(path.c_str());
  // A file that is no text, or gives no personal values, is refused whole:
  // the profile reader would cut a value at a zero byte, or take nothing.
  PersonalSection section;
  {
    std::wstring text;
    const bool read = ReadPersonalText(path, &text);
    if (read) section = ReadPersonalSection(text);
    SecureZeroMemory(text.data(), text.size() * sizeof(WCHAR));
    if (!read || !GivesPersonalValues(section)) return kSprinstFileRead;
  }

  // The stored values are the starting point, so values the file does not
  // name stay as they were.
  auto oem = std::make_unique<OEMDEV>(*printer.oem());
  LoadAuthenticationSettings(printer.handle(), oem.get());
  PersonalImport in(printer.handle(), oem.get(), path, section);
  TakeUser(in);
  TakeDepartment(in);
  in.Take(L"ServerSetting", [&](const std::wstring& text) {
    return std::wstring(ParseServer(text, &oem->nServerSetting) ? L"" : L"the server is a number from 1 to 20");
  });

  const DEVDESC& desc = UiDevDesc();
  auto feature = [&](DevSwitch s) { return desc.sw(s) != 0; };
  if (feature(DevSwitch::TreeDomainName)) {
    in.Take(L"TreeDomainName", [&](const std::wstring& text) {
      return AnsiFault("TreeDomainName", text, FieldChars(&OEMDEV::szTreeDomainName), false, oem->szTreeDomainName,
                       sizeof oem->szTreeDomainName);
    });
  }
  if (feature(DevSwitch::ExpenseCode)) {
    in.Take(L"ExpenseCode", [&](const std::wstring& text) {
      return AnsiFault("ExpenseCode", text, FieldChars(&OEMDEV::szExpenseCode), true, oem->szExpenseCode,
                       sizeof oem->szExpenseCode);
    });
  }
  if (feature(DevSwitch::ExpenseCodePassword)) {
    in.Take(L"ExpenseCodePassword", [&](const std::wstring& text) {
      return PasswordFault(printer.handle(), "ExpenseCodePassword", text, 8, oem->szExpenseCodePassword,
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
