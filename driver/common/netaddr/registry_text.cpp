/*
 * Reads a registry text value of limited size through a zeroed buffer one character longer than
 * the limit.
 */
#include "common/netaddr/registry_text.h"

#include <cwchar>
#include <vector>

std::wstring ReadRegistryText(HKEY key, const WCHAR* valueName, DWORD maxBytes) {
  std::vector<WCHAR> text(maxBytes / sizeof(WCHAR) + 1, 0);
  DWORD type = 0;
  DWORD size = maxBytes;
  if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return {};
  }
  // REG_SZ data may be stored with or without a terminator; stopping at the first zero or at size
  // handles both.
  return std::wstring(text.data(), wcsnlen(text.data(), size / sizeof(WCHAR)));
}
