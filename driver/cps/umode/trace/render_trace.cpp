/*
 * Formats a message behind the prefix in a fixed stack buffer, keeping room for the newline
 * appended last.
 */
#include "cps/umode/trace/render_trace.h"

#include <cstdarg>
#include <cwchar>

void RenderTrace(const WCHAR* format, ...) {
  WCHAR line[640] = L"ZEPLOR_G: ";
  const size_t prefix = wcslen(line);
  va_list args;
  va_start(args, format);
  vswprintf(line + prefix, ARRAYSIZE(line) - prefix - 2, format, args);
  va_end(args);
  wcscat(line, L"\n");
  OutputDebugStringW(line);
}
