// Small helpers that the pages and dialogs share: showing, enabling and
// focusing controls, opening a web address, a text
// conversion to UTF-8 and the palette of a device-independent bitmap.
#pragma once

#include <windows.h>

#include <string>

#include "common/controls/dialog_focus.h"  // FocusDlgControl, for the pages
#include "common/help/driver_help.h"  // the help call the pages and dialogs use

// Shown and enabled, or hidden and disabled; FALSE when the control is missing.
BOOL ShowDlgItem(HWND dialog, int controlId, BOOL show);
void ShowEnableWindow(HWND window, BOOL show);
// Enables a window only while it is visible; a hidden one stays hidden and disabled.
void EnableIfVisible(HWND window, BOOL enable);

// The device's web page: "http://<host>/", an IPv6 address in brackets.
// Empty when the host is not a valid host name or address.
std::wstring DeviceWebPageUrl(const char* host);
// A target that OpenURL opens: an http or https URL whose host is a valid
// host name or address, with no blank, quote or control character. Anything
// else (a program, a path, another scheme) could run something else.
bool IsOpenableWebUrl(const WCHAR* target);
// Opens the URL with the user's browser, without waiting for it; 1 when the
// system started a program for it. With `process`, the handle of that
// program (null when the system gives none), for the caller to close. A
// target that IsOpenableWebUrl refuses is never handed to the system.
BOOL OpenURL(HWND window, const WCHAR* target, HANDLE* process = nullptr);

// `count` ANSI bytes to UTF-8 in `out` (at most outSize - 1 bytes and a
// terminator). 0 without an output or when the UTF-8 form does not fit.
BOOL AnsiToUtf8(int count, char* out, int outSize, const char* text);

// The palette of a DIB's colour table: biClrUsed entries when given (at most
// 256), else 2, 16 or 256 by the bit depth.
HPALETTE CreateDibPalette(const BITMAPINFO* info);
