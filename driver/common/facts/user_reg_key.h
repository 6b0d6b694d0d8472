// The calling user's own registry hive. The user-interface library often runs
// impersonated inside the spooler or in another user's process, where
// HKEY_CURRENT_USER is the process's hive, not the caller's: keys are opened
// under HKEY_USERS\<SID of the user the thread stands for>.
#pragma once

#include <windows.h>

#include <string>

// Where the calling thread's user keeps its registry values.
struct UserHive {
  bool currentUser = false;  // HKEY_CURRENT_USER (only when that is the same user)
  std::wstring sidText;      // else the hive's name under HKEY_USERS
};

// Finds the hive of the user the thread stands for: the thread token's user,
// else (the thread is not impersonating) the process token's user. When the
// thread is not impersonating and the SID cannot be had, HKEY_CURRENT_USER is
// that same user's hive and is used. When the thread is impersonating and its
// user cannot be found, the error is answered: the process's hive belongs to
// someone else (in the spooler, to the service, shared by every user).
DWORD FindUserHive(UserHive* hive);

// Opens `subPath` (empty or null: the hive's root) in the calling user's own
// hive. With `create` the key is made when missing. Answers 0 with the key,
// ERROR_INVALID_PARAMETER without `key`, else the registry or token error.
DWORD OpenUserRegKeyEx(const WCHAR* subPath, bool create, REGSAM access, HKEY* key);

// Opens or creates `subPath` in the calling user's own hive with full access.
// The two reserved arguments are not used (pass 0).
DWORD OpenUserRegKey(DWORD reserved1, DWORD reserved2, const WCHAR* subPath, HKEY* key);
