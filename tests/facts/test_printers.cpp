/*
 * Registers the facts tests' two printers during static initialisation, before main.
 */
#include "test_printers.h"

namespace {
[[maybe_unused]] const bool g_factsPrinters =
    RegisterTestPrinters({{kLocalPrinter, 0}, {kRawOnlyPrinter, PRINTER_ATTRIBUTE_RAW_ONLY}});
}  // namespace
