// Whether a path a person gives for a file to read or write names a file
// the system can reach: not a device (NUL, CON, COM1, nul.prn, ...) and not
// a path longer than 259 characters once made full. The settings files and
// every file path taken from outside are checked by it before they are
// opened, so each refusal names its real cause.
#pragma once

#include <windows.h>

enum class FileNameFault { None, DeviceName, TooLong };

// The longest full path a file may have, in characters (MAX_PATH less the
// terminating zero).
constexpr DWORD kLongestFilePath = MAX_PATH - 1;

FileNameFault CheckFileName(const WCHAR* path);

// Whether the last part of the path names a device rather than a file.
bool IsReservedDeviceName(const WCHAR* path);

// The thread's last error that stands for the fault: ERROR_INVALID_NAME for
// a device's name, ERROR_FILENAME_EXCED_RANGE for a path too long; 0 for none.
DWORD FileNameFaultError(FileNameFault fault);

// The cause in words, as a refusal says it ("the name is a device's, not a
// file's"); null for none.
const wchar_t* FileNameFaultText(FileNameFault fault);
