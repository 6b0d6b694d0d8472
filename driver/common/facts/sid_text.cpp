/*
 * Produces the SID text of a token's user. The token is queried twice, first for the size and then
 * for the data, and the SID inside that data is checked before anything reads it. The system's
 * converter is tried first; if it cannot be loaded or fails, the text is built here, so a valid
 * SID still gets a name. The result reaches the caller's buffer only when it fits whole.
 */
#include "common/facts/sid_text.h"

#include <cwchar>
#include <memory>

#include "common/handles/handles.h"
#include "common/loader/system_library.h"

std::wstring FormatSidText(PSID sid) {
  const SID_IDENTIFIER_AUTHORITY* authority = GetSidIdentifierAuthority(sid);
  const BYTE* a = authority->Value;
  WCHAR part[32];
  std::wstring text;
  swprintf(part, ARRAYSIZE(part), L"S-%u-", static_cast<unsigned>(static_cast<SID*>(sid)->Revision));
  text += part;
  if (a[0] != 0 || a[1] != 0) {
    swprintf(part, ARRAYSIZE(part), L"0x%02hx%02hx%02hx%02hx%02hx%02hx", a[0], a[1], a[2], a[3], a[4], a[5]);
  } else {
    // The authority is stored high byte first: bytes 0,0,0,0,0,5 give 5, printed as "S-1-5" for
    // revision 1.
    const unsigned long low = (static_cast<unsigned long>(a[2]) << 24) | (static_cast<unsigned long>(a[3]) << 16) |
                              (static_cast<unsigned long>(a[4]) << 8) | a[5];
    swprintf(part, ARRAYSIZE(part), L"%lu", low);
  }
  text += part;
  const UCHAR count = *GetSidSubAuthorityCount(sid);
  for (UCHAR i = 0; i < count; ++i) {
    swprintf(part, ARRAYSIZE(part), L"-%lu", static_cast<unsigned long>(*GetSidSubAuthority(sid, i)));
    text += part;
  }
  return text;
}

BOOL CallConvertSidToStringSid(PSID sid, WCHAR** text) {
  using ConvertFn = BOOL(WINAPI*)(PSID, LPWSTR*);
  ModuleHandle advapi(LoadSystemLibrary(L"ADVAPI32.DLL"));
  if (!advapi) return FALSE;
  BOOL ok = FALSE;
  DWORD error = ERROR_PROC_NOT_FOUND;
  if (auto convert = reinterpret_cast<ConvertFn>(
          reinterpret_cast<void*>(GetProcAddress(advapi.get(), "ConvertSidToStringSidW")))) {
    ok = convert(sid, text);
    error = ok ? ERROR_SUCCESS : GetLastError();
  }
  // The library is let go before the error is set, since unloading could overwrite the thread's
  // last error.
  advapi.reset();
  SetLastError(error);
  return ok;
}

DWORD GetTokenUserSidString(HANDLE token, WCHAR* text, DWORD* length) {
  if (length == nullptr) return ERROR_INVALID_PARAMETER;
  DWORD size = 0;
  // Success without a buffer would mean there is no user data to fetch, so it counts as invalid.
  if (GetTokenInformation(token, TokenUser, nullptr, 0, &size)) return ERROR_INVALID_DATA;
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return GetLastError();
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[size]);
  if (!buffer) return ERROR_NOT_ENOUGH_MEMORY;
  if (!GetTokenInformation(token, TokenUser, buffer.get(), size, &size)) return GetLastError();
  // The SID lies inside `buffer`, which must stay alive until the text is made.
  PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid;
  if (!IsValidSid(sid)) return ERROR_INVALID_SID;

  std::wstring sidText;
  WCHAR* systemText = nullptr;
  if (CallConvertSidToStringSid(sid, &systemText)) {
    LocalBlock<WCHAR> owned(systemText);
    sidText = systemText;
  } else {
    sidText = FormatSidText(sid);
  }
  // Counts the terminating zero, so the copy below carries it along.
  const DWORD needed = static_cast<DWORD>(sidText.size() + 1);
  if (text == nullptr || *length < needed) {
    *length = needed;
    return ERROR_INSUFFICIENT_BUFFER;
  }
  wmemcpy(text, sidText.c_str(), needed);
  *length = needed;
  return ERROR_SUCCESS;
}
