#include "common/facts/user_reg_key.h"

#include "common/facts/sid_text.h"

#include <new>

namespace {

// Closes a token handle when the look-up ends.
struct TokenHandle {
  HANDLE handle = nullptr;
  ~TokenHandle() {
    if (handle != nullptr) CloseHandle(handle);
  }
};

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

thread_local UserHiveScope* t_hive_scope = nullptr;

DWORD LookUpUserHive(UserHive* hive);

}  // namespace

UserHiveScope::UserHiveScope() : outer_(t_hive_scope) { t_hive_scope = this; }

UserHiveScope::~UserHiveScope() { t_hive_scope = outer_; }

bool UserHiveScope::Answer(UserHive* hive, DWORD* result) {
  UserHiveScope* scope = t_hive_scope;
  if (scope == nullptr) return false;
  if (!scope->asked_) {
    scope->result_ = LookUpUserHive(&scope->hive_);
    scope->asked_ = true;
  }
  try {
    *hive = scope->hive_;
  } catch (const std::bad_alloc&) {
    return false;  // looked up again without the scope
  }
  *result = scope->result_;
  return true;
}

DWORD FindUserHive(UserHive* hive) {
  DWORD result = ERROR_SUCCESS;
  if (UserHiveScope::Answer(hive, &result)) return result;
  return LookUpUserHive(hive);
}

namespace {

DWORD LookUpUserHive(UserHive* hive) {
  hive->currentUser = false;
  hive->sidText.clear();
  TokenHandle token;
  // Query access is checked against the thread's own (impersonated) identity.
  bool impersonating = true;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &token.handle)) {
    const DWORD error = GetLastError();
    token.handle = nullptr;
    if (error != ERROR_NO_TOKEN) return error;
    impersonating = false;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token.handle)) {
      token.handle = nullptr;
      hive->currentUser = true;
      return ERROR_SUCCESS;
    }
  }
  const DWORD result = TokenSidText(token.handle, &hive->sidText);
  if (result == ERROR_SUCCESS) return ERROR_SUCCESS;
  if (impersonating) return result;
  hive->sidText.clear();
  hive->currentUser = true;
  return ERROR_SUCCESS;
}

}  // namespace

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
