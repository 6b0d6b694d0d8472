// What the device says about its authentication, for the printer's device
// options and the dialogs that depend on it.
#pragma once

#include <windows.h>

#include <cstdint>

struct DEVOPTION;
struct OEMDEV;

// The model offers the intervening server and the printer is set to it.
bool IsInterveningServerAuth(const DEVOPTION* opt);

// The device's 64-byte encryption block through one session with the device
// (through the intervening server when the printer is set to it); with an
// owner window a failed login is told in a message box. False, `block`
// untouched, without an address or an answer.
bool FetchDeviceEncryption(HWND owner, HANDLE printer, const char* address, DEVOPTION* opt, OEMDEV* oem,
                           uint8_t* block);
