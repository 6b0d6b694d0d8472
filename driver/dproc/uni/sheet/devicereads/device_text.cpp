/*
 * Turns a fixed-size UTF-8 field into a wide string in two passes, one for the size and one for
 * the text.
 */
#include "dproc/uni/sheet/devicereads/device_text.h"

#include <windows.h>

#include <cstring>

std::wstring DeviceFieldText(const char* field, size_t bytes, size_t maxChars) {
  if (field == nullptr) return {};
  const size_t length = strnlen(field, bytes);
  if (length == 0) return {};
  const int wide = MultiByteToWideChar(CP_UTF8, 0, field, static_cast<int>(length), nullptr, 0);
  if (wide <= 0) return {};
  std::wstring out(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, field, static_cast<int>(length), out.data(), wide);
  if (out.size() > maxChars) {
    // Counts UTF-16 units: with maxChars 3, "ab" and a surrogate pair are cut to "ab".
    out.resize(maxChars);
    // A cut between the halves of a pair leaves no half character behind.
    if (!out.empty() && out.back() >= 0xD800 && out.back() <= 0xDBFF) out.pop_back();
  }
  return out;
}
