#include "common/facts/user_reg_key.h"

#include "common/facts/sid_text.h"
#include "common/handles/handles.h"

namespace {

DWORD TokenSidText(HANDLE token, std::wstring* text) {
  DWORD length = 0;
  DWORD result = GetTokenUserSidString(token, nullptr, &length);
  if (result != ERROR_INSUFFICIENT_BUFFER) return result == ERROR_SUCCESS ? ERROR_INVALID_DATA : result;
  text->assign(length, L'\0');
  result = GetTokenUserSidString(token, text->data(), &length);
  if (result != ERROR_SUCCESS) return result;
  text->resize(length - 1);
  return ERROR_SUCCESS;
}

}  // namespace

namespace {

// The process's own user: the process token's SID text, or the current
// user's hive when the token or its SID cannot be had. A process's token
// never changes its user, so it is asked once per process.
UserHive LookUpProcessHive() {
  UserHive hive;
  KernelHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.out())) token.release();
  if (!token || TokenSidText(token.get(), &hive.sidText) != ERROR_SUCCESS) {
    hive.sidText.clear();
    hive.currentUser = true;
  }
  return hive;
}

DWORD LookUpUserHive(UserHive* hive) {
  hive->currentUser = false;
  hive->sidText.clear();
  KernelHandle token;
  // Query access is checked against the thread's own (impersonated) identity;
  // the thread's token is asked every time, as impersonation comes and goes.
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, token.out())) {
    const DWORD error = GetLastError();
    token.release();
    if (error != ERROR_NO_TOKEN) return error;
    static const UserHive process = LookUpProcessHive();
    *hive = process;
    return ERROR_SUCCESS;
  }
  return TokenSidText(token.get(), &hive->sidText);
}

}  // namespace

DWORD FindUserHive(UserHive* hive) { return LookUpUserHive(hive); }

DWORD OpenUserRegKeyEx(const WCHAR* subPath, bool create, REGSAM access, HKEY* key) {
  if (key == nullptr) return ERROR_INVALID_PARAMETER;
  *key = nullptr;
  UserHive hive;
  const DWORD found = FindUserHive(&hive);
  if (found != ERROR_SUCCESS) return found;

  const bool hasSubPath = subPath != nullptr && subPath[0] != L'\0';
  HKEY root = HKEY_CURRENT_USER;
  std::wstring path;
  if (hive.currentUser) {
    if (hasSubPath) path = subPath;
  } else {
    root = HKEY_USERS;
    path = hive.sidText;
    if (hasSubPath) path.append(L"\\").append(subPath);
  }
  const LONG result =
      create ? RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, key, nullptr)
             : RegOpenKeyExW(root, path.c_str(), 0, access, key);
  if (result != ERROR_SUCCESS) *key = nullptr;
  return static_cast<DWORD>(result);
}

DWORD OpenUserRegKey(DWORD /*reserved1*/, DWORD /*reserved2*/, const WCHAR* subPath, HKEY* key) {
  return OpenUserRegKeyEx(subPath, true, KEY_ALL_ACCESS, key);
}
