// Reading the text values that port monitors and the device enumeration
// keep in the registry.
#pragma once

#include <windows.h>

#include <string>

// A REG_SZ value of at most `maxBytes` bytes, empty when missing, longer or
// of another type.
std::wstring ReadRegistryText(HKEY key, const WCHAR* valueName, DWORD maxBytes);
