/*
 * Reads the community from the registry on each call and falls back to "public" when the value is
 * absent, of another type, empty, too long or holds a character outside 0x21 to 0x7E.
 */
#include "ddproc/uni/snmp/community_setting.h"

#include <windows.h>

#include "common/handles/handles.h"

std::string SnmpCommunity() {
  std::string community = "public";
  char text[kMaxCommunity + 2] = {};
  // The spare byte leaves room for the terminator set below, as registry text may lack one.
  DWORD size = sizeof text - 1;
  DWORD type = 0;
  RegKey key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kDeviceSettingsKey, 0, KEY_QUERY_VALUE, key.out()) != ERROR_SUCCESS) {
    return community;
  }
  const LSTATUS status =
      RegQueryValueExA(key.get(), "SnmpCommunity", nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  if (status != ERROR_SUCCESS || type != REG_SZ || size > kMaxCommunity + 1) return community;
  text[size] = '\0';
  std::string value(text);
  if (value.empty() || value.size() > kMaxCommunity) return community;
  for (char c : value) {
    if (c < 0x21 || c > 0x7E) return community;
  }
  return value;
}
