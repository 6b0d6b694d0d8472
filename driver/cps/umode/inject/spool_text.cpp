/*
 * Formats a line into a stack buffer and hands it to the host's spool-buffer call in one piece.
 */
#include "cps/umode/inject/spool_text.h"

#include <cstdarg>
#include <cstdio>

void SpoolText(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text) {
  if (driver == nullptr || text.empty()) return;
  DWORD written = 0;
  driver->DrvWriteSpoolBuf(pdevobj, const_cast<char*>(text.data()), static_cast<DWORD>(text.size()), &written);
}

void SpoolFormat(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, const char* format, ...) {
  char line[kSpoolLineBytes];
  va_list args;
  va_start(args, format);
  const int length = vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (length <= 0) return;
  // vsnprintf returns the uncut length: a 1500-byte result is sent as the 1023 bytes that fit,
  // without the terminating zero.
  const size_t size = static_cast<size_t>(length) < sizeof line ? static_cast<size_t>(length) : sizeof line - 1;
  SpoolText(pdevobj, driver, std::string_view(line, size));
}
