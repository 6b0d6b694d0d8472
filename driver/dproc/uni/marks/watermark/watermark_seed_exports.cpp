// Prc_RegDefWMarkW / Prc_RegDefWMarkA: a new printer's shared watermarks.
// The user-interface plug-in calls the wide form when it sets a printer up.
#include <windows.h>
#include <winspool.h>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/watermark/watermark_store.h"

namespace {

// 0 when the printer cannot be opened with full access; else whether it closed.
template <typename Open>
BOOL SeedOpened(Open open) {
  PrinterHandle printer;
  if (!open(printer.out()) || !printer) return FALSE;
  WriteDefaultWatermarks(printer.get());
  // The answer is the close's own.
  return printer.close();
}

}  // namespace

extern "C" BOOL WINAPI Prc_RegDefWMarkW(const WCHAR* printerName) {
  return Barrier("Prc_RegDefWMarkW", FALSE, [&]() -> BOOL {
    if (printerName == nullptr) return FALSE;
    return SeedOpened([&](HANDLE* printer) {
      PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
      return OpenPrinterW(const_cast<WCHAR*>(printerName), printer, &all) != FALSE;
    });
  });
}

extern "C" BOOL WINAPI Prc_RegDefWMarkA(const char* printerName) {
  return Barrier("Prc_RegDefWMarkA", FALSE, [&]() -> BOOL {
    if (printerName == nullptr) return FALSE;
    return SeedOpened([&](HANDLE* printer) {
      PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
      return OpenPrinterA(const_cast<char*>(printerName), printer, &all) != FALSE;
    });
  });
}
