/*
 * Converts wide text to UTF-8 in two passes, one to measure and one to fill, then writes and
 * flushes it; empty text writes nothing.
 */
#include "report_output.h"

#include <windows.h>

void WriteReport(const std::wstring& text, FILE* stream) {
  if (text.empty()) return;
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  if (size <= 0) return;
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), stream);
  fflush(stream);
}
