/*
 * Builds a trace line in a fixed stack buffer, as library name, optional note prefix, formatted
 * text and newline, and hands it to the debugger output. Both public functions check the switch
 * first, so a silent process formats nothing.
 */
#include "common/trace/trace.h"

#include <cstdarg>
#include <cwchar>

namespace {

// The file name of the library this code is linked into, without folder
// and extension.
void ModuleName(WCHAR* name, size_t capacity) {
  name[0] = L'\0';
  HMODULE self = nullptr;
  WCHAR path[MAX_PATH];
  // Looking up this function's own address finds the library it is linked into, not the host
  // program; the reference count stays unchanged, so nothing needs freeing.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&ModuleName), &self)) {
    return;
  }
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut; the name then stays empty.
  if (length == 0 || length >= MAX_PATH) return;
  const WCHAR* base = wcsrchr(path, L'\\');
  base = base != nullptr ? base + 1 : path;
  size_t n = 0;
  for (; base[n] != L'\0' && base[n] != L'.' && n + 1 < capacity; ++n) name[n] = base[n];
  name[n] = L'\0';
}

}  // namespace

bool TraceEnabled() {
  WCHAR value[4] = {};
  const DWORD length = GetEnvironmentVariableW(L"ZEPLOR_TRACE", value, ARRAYSIZE(value));
  // "10" gives length 2 and an unset variable 0, so both leave tracing off.
  return length == 1 && value[0] == L'1';
}

namespace {

void WriteLine(const WCHAR* prefix, const WCHAR* format, va_list args) {
  WCHAR line[640];
  ModuleName(line, 64);
  size_t used = wcslen(line);
  if (used + 2 < ARRAYSIZE(line)) {
    line[used++] = L':';
    line[used++] = L' ';
    line[used] = L'\0';
  }
  const size_t prefixLength = wcslen(prefix);
  if (used + prefixLength + 2 < ARRAYSIZE(line)) {
    wcscpy(line + used, prefix);
    used += prefixLength;
  }
  // Two characters are held back so that the newline still fits.
  vswprintf(line + used, ARRAYSIZE(line) - used - 2, format, args);
  wcscat(line, L"\n");
  OutputDebugStringW(line);
}

}  // namespace

void Trace(const WCHAR* format, ...) {
  if (format == nullptr || !TraceEnabled()) return;
  va_list args;
  va_start(args, format);
  WriteLine(L"", format, args);
  va_end(args);
}

void TraceNote(const WCHAR* format, ...) {
  if (format == nullptr || !TraceEnabled()) return;
  va_list args;
  va_start(args, format);
  WriteLine(kTraceNotePrefix, format, args);
  va_end(args);
}
