// The model's words for a job the plug-in refuses at document start: the
// rows of section "MessageStr" that the secure-print password field
// ("PasswordDigits") shows for a password of the wrong length, with the
// lengths the field allows.
#include <cstdio>
#include <string>

#include "common/features/xqf_items.h"
#include "common/xqf/xqf_walk.h"
#include "cps/umode/data/device_sections.h"

namespace {

constexpr int kPasswordLengthText = 608;    // "The password must consist of digits."
constexpr int kPasswordLengthFormat = 607;  // "\nEnter from %d to %d characters."
constexpr char kPasswordField[] = "PasswordDigits";
// Where the field's shortest and longest lengths lie behind its section head.
constexpr DWORD kFieldLengthsAt = 64 + 24 + 4;
constexpr size_t kRowChars = 290;

std::wstring g_noPassword;

// A row's text with its "\n" marks read as blanks, for a one-line refusal.
std::wstring OneLine(const WCHAR* text) {
  std::wstring line;
  for (const WCHAR* p = text; *p != L'\0'; ++p) {
    if (p[0] == L'\\' && p[1] == L'n') {
      if (!line.empty()) line += L' ';
      ++p;
      continue;
    }
    line += *p;
  }
  return line;
}

}  // namespace

void ReadRefusalTexts(XQFHANDLE* file) {
  ResetRefusalTexts();
  XqfItems list{};
  if (file == nullptr || !XqfOpenItems(file, "MessageStr", &list)) return;
  std::wstring text, format;
  ForEachChainItem(file, list, [&](const xqf::ItemHead& head) {
    char key[64];
    if (!ReadItemKey(file, head.key, key, sizeof key)) return;
    const int32_t number = XqfNumberInText(key);
    if (number != kPasswordLengthText && number != kPasswordLengthFormat) return;
    WCHAR row[kRowChars] = {};
    ReadItemText(file, head.textW, row, kRowChars);
    row[kRowChars - 1] = L'\0';
    (number == kPasswordLengthText ? text : format) = OneLine(row);
  });
  const DWORD section = XqfFindSection(file, kPasswordField);
  DWORD shortest = 0, longest = 0;
  if (section != 0 && XqfReadDword(file, section + kFieldLengthsAt, &shortest) &&
      XqfReadDword(file, section + kFieldLengthsAt + 4, &longest) && !format.empty()) {
    WCHAR lengths[kRowChars] = {};
    _snwprintf(lengths, kRowChars - 1, format.c_str(), static_cast<int>(shortest), static_cast<int>(longest));
    text += (text.empty() ? L"" : L" ") + std::wstring(lengths);
  }
  g_noPassword = text;
}

void ResetRefusalTexts() { g_noPassword.clear(); }

const std::wstring& NoJobPasswordText() { return g_noPassword; }
