/*
 * Answers questions about the system version, the host process and the user's locale. The version,
 * image path and locale are asked afresh on each call and nothing is cached. Classification and
 * path matching are kept apart from the system queries, so they also work on values passed in.
 */
#include "common/facts/system_facts.h"

#include <cwchar>
#include <cwctype>

namespace {

// `a` need not end after `aLength` characters, which lets a file name be compared without its
// extension.
bool EqualsIgnoringCase(const WCHAR* a, size_t aLength, const WCHAR* b) {
  if (aLength != wcslen(b)) return false;
  for (size_t i = 0; i < aLength; ++i) {
    if (towupper(a[i]) != towupper(b[i])) return false;
  }
  return true;
}

int LocaleNumber(LCTYPE type) {
  WCHAR text[16];
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, ARRAYSIZE(text)) == 0) return 0;
  return static_cast<int>(wcstol(text, nullptr, 10));
}

}  // namespace

int ClassifyOSVersion(DWORD platformId, DWORD major, DWORD minor) {
  if (platformId != VER_PLATFORM_WIN32_NT || major < 4) return kOsUnknown;
  if (major == 4) return kOsNT4;
  // Relies on the class constants being consecutive: 5.1 gives 1 + 1 = 2, kOsXP.
  if (major == 5 && minor <= 2) return kOs2000 + static_cast<int>(minor);
  return kOsVistaOrLater;
}

int GetOSVersionClass() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExW(&version)) return kOsUnknown;
  return ClassifyOSVersion(version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion);
}

BOOL IsNT6OrLater() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion > 5;
}

bool IsImagePathOf(const WCHAR* path, const WCHAR* fileName, const WCHAR* extension) {
  if (path == nullptr) return false;
  const WCHAR* name = path;
  for (const WCHAR* p = path; *p != L'\0'; ++p) {
    if (*p == L'\\' || *p == L'/' || *p == L':') name = p + 1;
  }
  // For "C:\Office\excel.exe" the name starts at "excel.exe" and the dot at ".exe", so five
  // characters are compared with `fileName`. A name without a dot never matches.
  const WCHAR* dot = wcsrchr(name, L'.');
  if (dot == nullptr) return false;
  return EqualsIgnoringCase(name, static_cast<size_t>(dot - name), fileName) &&
         EqualsIgnoringCase(dot, wcslen(dot), extension);
}

bool IsExcelImagePath(const WCHAR* path) { return IsImagePathOf(path, L"EXCEL", L".EXE"); }

bool IsExplorerImagePath(const WCHAR* path) { return IsImagePathOf(path, L"explorer", L".exe"); }

namespace {

bool ProcessImageIs(bool (*matches)(const WCHAR* path)) {
  WCHAR path[520];
  const DWORD length = GetModuleFileNameW(nullptr, path, ARRAYSIZE(path));
  // A length equal to the buffer size means the path was cut, so its file name cannot be relied
  // on.
  if (length == 0 || length >= ARRAYSIZE(path)) return false;
  return matches(path);
}

}  // namespace

BOOL IsExcelProcess() { return ProcessImageIs(&IsExcelImagePath); }

BOOL IsExplorerProcess() { return ProcessImageIs(&IsExplorerImagePath); }

int GetLocaleCountry() { return LocaleNumber(LOCALE_ICOUNTRY); }

// A failed query gives 0 as well, the same answer as for metric.
int GetLocaleMeasure() { return LocaleNumber(LOCALE_IMEASURE) == 1 ? 1 : 0; }
