#include "dproc/uni/sheet/fields/edit_text_filter.h"

#include <algorithm>

namespace {

// The 2-byte ANSI code of a double-byte character (lead byte high), or its
// single byte; 0 when it has none in the code page.
uint16_t AnsiCode(WCHAR c) {
  char bytes[4] = {};
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(CP_ACP, 0, &c, 1, bytes, sizeof(bytes), nullptr, &usedDefault);
  if (n == 1) return static_cast<uint8_t>(bytes[0]);
  if (n == 2) return static_cast<uint16_t>((static_cast<uint8_t>(bytes[0]) << 8) | static_cast<uint8_t>(bytes[1]));
  return 0;
}

bool Listed(const EDITFILTER& filter, WCHAR c, CharClass cls) {
  if (cls != CharClass::DoubleByte) {
    return std::find(filter.chars.begin(), filter.chars.end(), static_cast<uint8_t>(c)) != filter.chars.end();
  }
  const uint16_t code = AnsiCode(c);
  for (size_t i = 0; i + 1 < filter.chars.size(); i += 2) {
    const uint16_t listed = static_cast<uint16_t>((filter.chars[i] << 8) | filter.chars[i + 1]);
    if (listed == code) return true;
  }
  return false;
}

bool Allowed(const EDITFIELDDEF& def, WCHAR c) {
  const CharClass cls = ClassOf(c);
  const EDITFILTER& filter = def.filters[static_cast<int>(cls)];
  if (filter.kind == kFilterAllowOnly) return Listed(filter, c, cls);
  if (filter.kind == kFilterForbid) return !Listed(filter, c, cls);
  return true;
}

}  // namespace

CharClass ClassOf(WCHAR c) {
  if ((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')) return CharClass::Letters;
  if (c >= L'0' && c <= L'9') return CharClass::Digits;
  return c <= 0xFF ? CharClass::Symbols : CharClass::DoubleByte;
}

int FilterEditText(const EDITFIELDDEF& def, std::wstring* text) {
  const size_t before = text->size();
  std::erase_if(*text, [&](WCHAR c) { return !Allowed(def, c); });
  return static_cast<int>(before - text->size());
}

bool WouldFilterRemove(const EDITFIELDDEF& def, const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [&](WCHAR c) { return !Allowed(def, c); });
}

std::string ToAnsi(const std::wstring& text, UINT codePage) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) {
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  }
  return out;
}

std::wstring FromAnsi(const std::string& text, UINT codePage) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) {
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  }
  return out;
}

std::string CutAnsiText(const std::string& text, size_t maxBytes, UINT codePage) {
  if (text.size() <= maxBytes) return text;
  size_t at = 0;
  while (at < maxBytes) {
    const bool lead = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[at])) != FALSE;
    const size_t width = lead && at + 1 < text.size() ? 2 : 1;
    if (at + width > maxBytes) break;
    at += width;
  }
  return text.substr(0, at);
}

std::wstring AnsiFieldText(const char* field, size_t size) {
  const size_t length = strnlen(field, size);
  if (length == 0) return {};
  std::wstring out(length, L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, field, static_cast<int>(length), out.data(), static_cast<int>(length));
  out.resize(static_cast<size_t>(n > 0 ? n : 0));
  return out;
}
