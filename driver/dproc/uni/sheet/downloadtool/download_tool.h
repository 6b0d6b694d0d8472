// The profile download tool: an outside program of the driver set that the
// Color Setting dialog, the Watermarks/Forms page and the overlay dialog
// start. It is found only through the application paths of the registry
// (its folder under "App Paths\<file name>", value "Path") and started by
// that full path, never through a search of the system's folders.
#pragma once

#include <windows.h>

#include <string>

inline constexpr size_t kDLManagerPathChars = 520;  // with the terminator
inline constexpr size_t kDLManagerFolderBytes = 1040;
inline constexpr const WCHAR* kDLManagerDefaultName = L"TZPROFDL.EXE";
inline constexpr const WCHAR* kDLManagerAppPaths =
    L"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// The tool's file name: the model's "DLFileName" setting (ANSI) or the
// default name when it is empty. Empty when the setting is not a plain file
// name (a folder part or a drive would look the tool up elsewhere).
std::wstring DLManagerFileName(const char* setting);

// The folder, a backslash unless it ends in one, the name. Empty when the
// result does not fit kDLManagerPathChars with its terminator.
std::wstring JoinDLManagerPath(const std::wstring& folder, const std::wstring& name);

// Fills `path` (kDLManagerPathChars units) with the tool's full path, empty
// when the key, the value or the name is missing or unusable. The result of
// opening the key, else that of closing it.
LONG GetDLManagerPath(WCHAR* path);

// Starts the tool at `path` as a process of its own, without arguments and
// without waiting for it; false when it cannot be started.
bool StartDLManagerAt(const std::wstring& path);

// 0 when the tool is not installed or could not be started, else non-zero.
int RunDLManager();

// The "Download Manager" button of the dialogs that offer it: starts the
// tool, or says that it is not installed (message rows 8 and 410) over
// `owner`. Answers whether it started.
bool RunDLManagerOrWarn(HWND owner);
