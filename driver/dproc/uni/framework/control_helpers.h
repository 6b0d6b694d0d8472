// Small helpers that the pages and dialogs share: showing, enabling and
// focusing controls, the help file's path, a text conversion to UTF-8 and
// the palette of a device-independent bitmap.
#pragma once

#include <windows.h>

#include <string>

// Shown and enabled, or hidden and disabled; FALSE when the control is missing.
BOOL ShowDlgItem(HWND dialog, int controlId, BOOL show);
void ShowEnableWindow(HWND window, BOOL show);
// Enables a window only while it is visible; a hidden one stays hidden and disabled.
void EnableIfVisible(HWND window, BOOL enable);
void FocusDlgControl(HWND dialog, int controlId);

// The help file beside `module`: "ZEPLOR__.CHM" from Windows Vista on, else
// "ZEPLOR__.HLP"; empty when the path does not fit 259 characters.
std::wstring HelpFilePath(HMODULE module, bool htmlHelp);

// `count` ANSI bytes to UTF-8 in `out` (at most outSize - 1 bytes and a
// terminator). 0 without an output or when the UTF-8 form does not fit.
BOOL AnsiToUtf8(int count, char* out, int outSize, const char* text);

// The palette of a DIB's colour table: biClrUsed entries when given (at most
// 256), else 2, 16 or 256 by the bit depth.
HPALETTE CreateDibPalette(const BITMAPINFO* info);
