// The text form of a user's SID ("S-1-5-21-..."), which names the user's
// hive under HKEY_USERS.
#pragma once

#include <windows.h>

#include <string>

// The text form of a valid SID, built without the system's help:
// "S-<revision>-<authority>-<sub-authority>...", the authority in hexadecimal
// ("0x" and six bytes) when either of its first two bytes is not zero.
std::wstring FormatSidText(PSID sid);

// Asks the system's ConvertSidToStringSidW (advapi32 loaded from the system
// folder by full path) for the SID's text; the caller frees it with
// LocalFree. TRUE on success; the last error is set in every case.
BOOL CallConvertSidToStringSid(PSID sid, WCHAR** text);

// The SID text of the token's user. `length` is in characters, the
// terminating zero included. Answers 0 with the text when it fits;
// ERROR_INSUFFICIENT_BUFFER with the length needed when `text` is null or too
// short; ERROR_INVALID_PARAMETER without `length`; else the error of the token
// query.
DWORD GetTokenUserSidString(HANDLE token, WCHAR* text, DWORD* length);
