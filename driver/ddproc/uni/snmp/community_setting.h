// The SNMP community the device queries send: a setting of the machine,
// "public" unless the value "SnmpCommunity" under
// HKEY_LOCAL_MACHINE\SOFTWARE\VELMORA\Device names another one (printable
// ASCII, at most 63 characters). The community is never logged or shown.
#pragma once

#include <string>

inline constexpr wchar_t kDeviceSettingsKey[] = L"SOFTWARE\\VELMORA\\Device";
inline constexpr wchar_t kCommunityValue[] = L"SnmpCommunity";
inline constexpr size_t kMaxCommunity = 63;

std::string SnmpCommunity();
