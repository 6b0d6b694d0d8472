#include "common/files/file_name_check.h"

#include <cwctype>
#include <string>
#include <vector>

namespace {

// The full path's length in characters, 0 when the system cannot make one.
DWORD FullPathLength(const WCHAR* path) {
  const DWORD needed = GetFullPathNameW(path, 0, nullptr, nullptr);
  if (needed == 0) return 0;
  std::vector<WCHAR> full(needed);
  const DWORD length = GetFullPathNameW(path, needed, full.data(), nullptr);
  return length < needed ? length : 0;
}

}  // namespace

bool IsReservedDeviceName(const WCHAR* path) {
  if (path == nullptr) return false;
  // The last part of the path, up to its first point or colon, with
  // trailing blanks and points dropped as the system drops them.
  const WCHAR* name = path;
  for (const WCHAR* p = path; *p != L'\0'; ++p) {
    if (*p == L'\\' || *p == L'/' || (*p == L':' && p == path + 1)) name = p + 1;
  }
  std::wstring base;
  for (const WCHAR* p = name; *p != L'\0' && *p != L'.' && *p != L':'; ++p) base += static_cast<WCHAR>(towupper(*p));
  while (!base.empty() && (base.back() == L' ' || base.back() == L'.')) base.pop_back();
  static const WCHAR* const kPlain[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$", L"CLOCK$"};
  for (const WCHAR* reserved : kPlain) {
    if (base == reserved) return true;
  }
  // COM1 to COM9 and LPT1 to LPT9, with the superscript digits too.
  if (base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0)) {
    const WCHAR d = base[3];
    return (d >= L'1' && d <= L'9') || d == 0x00B9 || d == 0x00B2 || d == 0x00B3;
  }
  return false;
}

FileNameFault CheckFileName(const WCHAR* path) {
  if (path == nullptr || path[0] == L'\0') return FileNameFault::None;
  if (IsReservedDeviceName(path)) return FileNameFault::DeviceName;
  if (FullPathLength(path) > kLongestFilePath) return FileNameFault::TooLong;
  return FileNameFault::None;
}

DWORD FileNameFaultError(FileNameFault fault) {
  switch (fault) {
    case FileNameFault::DeviceName: return ERROR_INVALID_NAME;
    case FileNameFault::TooLong: return ERROR_FILENAME_EXCED_RANGE;
    default: return 0;
  }
}

const wchar_t* FileNameFaultText(FileNameFault fault) {
  switch (fault) {
    case FileNameFault::DeviceName: return L"the name is a device's, not a file's";
    case FileNameFault::TooLong: return L"the path is longer than 259 characters";
    default: return nullptr;
  }
}
