// A text value under HKEY_LOCAL_MACHINE, made with its key when missing: what
// Windows keeps for a port the tests' printers print to (the ports list and
// the standard TCP/IP port's address).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>

inline void SetMachineText(const wchar_t* path, const wchar_t* value, const wchar_t* data) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                 static_cast<DWORD>((wcslen(data) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}
