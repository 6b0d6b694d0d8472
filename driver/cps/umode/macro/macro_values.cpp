#include "cps/umode/macro/macro_values.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cps/umode/jobid/text_convert.h"
#include "cps/umode/macro/macro_placeholder.h"
#include "cps/umode/macro/value_cipher.h"
#include "cps/umode/macro/value_table.h"
#include "cps/umode/queries/pjl_text.h"

namespace {

bool IsSafe(const std::string& text) {
  for (unsigned char c : text)
    if (!IsPjlSafeByte(c)) return false;
  return true;
}

// ANSI text as UTF-8, cut at a character boundary to `limit` bytes.
bool AnsiToUtf8(const std::string& ansi, size_t limit, std::string* out) {
  if (ansi.empty()) {
    out->clear();
    return true;
  }
  const int chars = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  if (chars <= 0) return false;
  std::wstring wide(static_cast<size_t>(chars), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), chars);
  std::string utf8(limit + 1, '\0');
  if (!WideToUtf8Alloc(wide.data(), chars, utf8.data(), utf8.size())) return false;
  out->assign(utf8.c_str());
  return true;
}

// The produced value in the placeholder's character set, made safe for its
// origin, at most `limit` bytes, never ending inside a character.
bool Convert(const ValueRule& rule, const MACRO_PLACEHOLDER& p, ProducedValue& v, size_t limit, std::string* out) {
  const bool outside = rule.origin == ValueOrigin::Outside;
  if (rule.text == ValueText::Wide) {
    if (v.wide.empty()) return false;
    if (outside) v.wide.resize(StripPjlUnsafeChars(v.wide.data()));
    if (v.wide.empty()) return true;  // nothing left to write: an empty value
    std::string bytes(limit + 1, '\0');
    const int chars = static_cast<int>(v.wide.size());
    const BOOL done = p.utf8 ? WideToUtf8Alloc(v.wide.data(), chars, bytes.data(), bytes.size())
                             : WideToAnsiAlloc(v.wide.data(), chars, bytes.data(), bytes.size(), CP_ACP);
    if (!done && limit > 0) return false;
    out->assign(bytes.c_str());
    return true;
  }
  std::string& text = v.text;
  text.resize(strnlen(text.c_str(), text.size()));
  if (outside) text.resize(StripPjlUnsafeBytes(text.data(), text.size()));
  if (rule.origin == ValueOrigin::Data) {
    // Our own data files mark a line break with a backslash pair.
    std::string copied(limit + 1, '\0');
    CopyPJLString(text.c_str(), rule.text == ValueText::Ansi && p.utf8, copied.data(), copied.size());
    out->assign(copied.c_str());
    return true;
  }
  if (rule.text == ValueText::Ansi && p.utf8) return AnsiToUtf8(text, limit, out);
  const size_t cut = p.utf8 ? Utf8CutLength(text.data(), text.size(), limit)
                            : CodePageCutLength(text.data(), text.size(), limit, CP_ACP);
  out->assign(text, 0, cut);
  return true;
}

}  // namespace

int FillMacroValue(MacroJob* job, const char* placeholder, char* value, size_t size, size_t* length, int* cipher) {
  if (length != nullptr) *length = 0;
  if (cipher != nullptr) *cipher = 0;
  if (job == nullptr || value == nullptr || size == 0) return 0;
  if (!IsMacroPlaceholder(placeholder)) return 1;
  MACRO_PLACEHOLDER p{};
  if (!ParseMacroPlaceholder(placeholder, &p)) return 0;
  if (cipher != nullptr) *cipher = p.cipher;
  const ValueRule* rule = FindValueRule(p.name);
  if (rule == nullptr) return 1;  // a name no value has: nothing in its place
  if (rule->api != p.api) return 0;
  if (job->oem == nullptr) return 0;

  const size_t limit = static_cast<size_t>(p.maxLength) < size - 1 ? static_cast<size_t>(p.maxLength) : size - 1;
  ProducedValue produced;
  if (!rule->produce(*job, p, &produced)) return 0;
  std::string text;
  if (!Convert(*rule, p, produced, limit, &text)) return 0;
  SecureZeroMemory(produced.text.data(), produced.text.size());

  bool enciphered = false;
  if (p.cipher != 0 && !text.empty()) {
    // A ciphertext is never cut: when its hex form does not fit, the value
    // (and with it the line) is refused.
    if (!EncipherValue(job, &text, limit, &enciphered)) return 0;
  }
  // A secret sent as it stands is never altered; one that cannot stand
  // between the quotes of a PJL value is refused.
  if (rule->origin == ValueOrigin::Secret && !enciphered && !IsSafe(text)) return 0;
  if (text.size() > limit) return 0;
  std::memcpy(value, text.data(), text.size());
  value[text.size()] = 0;
  if (length != nullptr) *length = text.size();
  SecureZeroMemory(text.data(), text.size());
  return 1;
}
