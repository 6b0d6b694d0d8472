// The maker's name as the driver shows it.
#include <windows.h>

extern "C" __declspec(dllexport) BOOL WINAPI GetCompanyName(WCHAR* buffer, DWORD capacity) {
  static const WCHAR kName[] = L"VELMORA";
  if (buffer == nullptr || capacity < ARRAYSIZE(kName)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  lstrcpynW(buffer, kName, static_cast<int>(capacity));
  return TRUE;
}
