// Trying the user's stored entries against the device without showing
// anything, through the exports of a loaded ZEPLOR_U.
#pragma once

#include <windows.h>

#include <cstdint>

struct OEMDEV;

inline constexpr int32_t kLoginNotStarted = 1;  // no address, no exports or no session

// The session's last result (0: the device took the entries); its error
// detail, at most 259 characters, into `detail`.
int32_t CheckDeviceLoginByModule(HMODULE module, HANDLE printer, const char* address, OEMDEV* oem,
                                 char (&detail)[260]);
