/*
 * Compares the tail of the driver name.
 */
#include "common/facts/mono_driver.h"

#include <string>

#include "common/facts/printer_facts.h"

BOOL IsMonoDriverOfPrinter(HANDLE printer) {
  const std::wstring driver = QueryPrinterDriverName(printer);
  const size_t n = driver.size();
  // The length test keeps n - 4 from wrapping below zero.
  return (n >= 4 && driver.compare(n - 4, 4, L"Mono") == 0) ? TRUE : FALSE;
}
