// URL host parsing with WinINet and without it.
#include "common/netaddr/url_host.h"

#include <wininet.h>

#include <cwchar>
#include <string>

#include "common/handles/handles.h"
#include "common/loader/system_library.h"
#include "common/netaddr/device_host.h"

namespace {

constexpr DWORD kCrackHostChars = 260;

// Copies [text, text + length) into host; false when it is empty or does not fit.
BOOL CopyHost(const WCHAR* text, size_t length, WCHAR* host, DWORD capacity) {
  if (length >= 2 && text[0] == L'[' && text[length - 1] == L']') {
    ++text;
    length -= 2;
  }
  if (length == 0 || length >= capacity) {
    return FALSE;
  }
  wmemcpy(host, text, length);
  host[length] = 0;
  return TRUE;
}

BOOL CrackWithWinInet(const WCHAR* url, WCHAR* host, DWORD capacity) {
  using CrackFn = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPURL_COMPONENTSW);
  const ModuleHandle wininet(LoadSystemLibrary(L"wininet.dll"));
  if (!wininet) {
    return FALSE;
  }
  BOOL ok = FALSE;
  if (auto crack =
          reinterpret_cast<CrackFn>(reinterpret_cast<void*>(GetProcAddress(wininet.get(), "InternetCrackUrlW")))) {
    WCHAR cracked[kCrackHostChars] = {};
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = cracked;
    parts.dwHostNameLength = kCrackHostChars;
    // Wine's parser cuts a bracketed IPv6 host that has no port at its first
    // colon: an answer that is no host is left to our own parse.
    if (crack(url, 0, ICU_DECODE, &parts) && parts.dwHostNameLength > 0 && IsValidDeviceHost(cracked)) {
      ok = CopyHost(cracked, wcsnlen(cracked, kCrackHostChars), host, capacity);
    }
  }
  return ok;
}

}  // namespace

BOOL ParseUrlHostOwn(const WCHAR* url, WCHAR* host, DWORD capacity) {
  const WCHAR* start = wcsstr(url, L"//");
  if (start == nullptr) {
    return FALSE;
  }
  start += 2;
  size_t length = wcscspn(start, L"/");
  bool inBrackets = false;
  for (size_t i = 0; i < length; ++i) {
    if (start[i] == L'[') {
      inBrackets = true;
    } else if (start[i] == L']') {
      inBrackets = false;
    } else if (start[i] == L':' && !inBrackets) {
      length = i;
      break;
    }
  }
  return CopyHost(start, length, host, capacity);
}

BOOL ParseUrlHost(const WCHAR* url, WCHAR* host, DWORD capacity) {
  if (url == nullptr || host == nullptr || capacity == 0) {
    return FALSE;
  }
  host[0] = 0;
  if (CrackWithWinInet(url, host, capacity) || ParseUrlHostOwn(url, host, capacity)) {
    return TRUE;
  }
  host[0] = 0;
  return FALSE;
}
