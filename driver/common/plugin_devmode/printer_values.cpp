/*
 * Reads and writes fixed-size printer values; a read counts only when it succeeds and reports
 * exactly the expected size, so a value of another size is treated as missing.
 */
#include "common/plugin_devmode/printer_values.h"

#include <winspool.h>

BOOL GetDevOptionPrinterData(DEVOPTION* opt, HANDLE printer) {
  return GetDevOptionPrinterData(opt, PrinterDataReader(printer));
}

BOOL GetDevOptionPrinterData(DEVOPTION* opt, const PrinterDataReader& data) {
  if (opt == nullptr || data.printer() == nullptr) return FALSE;
  // Filled locally first, so a failed or wrong-sized read cannot leave the caller's record half
  // overwritten.
  DEVOPTION read;
  DWORD type = 0;
  DWORD needed = 0;
  DWORD status = data.Read(L"DevOption", &type, reinterpret_cast<BYTE*>(&read), sizeof read, &needed);
  if (status != ERROR_SUCCESS || needed != sizeof read) return FALSE;
  *opt = read;
  return TRUE;
}

DWORD ReadPrinterDword(HANDLE printer, const WCHAR* name, DWORD fallback) {
  if (printer == nullptr) return fallback;
  DWORD value = 0;
  DWORD type = 0;
  DWORD needed = 0;
  DWORD status = ReadPrinterData(printer, name, &type, reinterpret_cast<BYTE*>(&value), sizeof value, &needed);
  // A stored 2-byte value reads successfully but reports 2, not 4, so the fallback is returned.
  return status == ERROR_SUCCESS && needed == sizeof value ? value : fallback;
}

BOOL WritePrinterDword(HANDLE printer, const WCHAR* name, DWORD value) {
  return printer != nullptr && SetPrinterDataW(printer, const_cast<LPWSTR>(name), REG_DWORD,
                                               reinterpret_cast<BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}
