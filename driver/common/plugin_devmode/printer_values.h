// Printer-data values that the plug-ins read on every DevMode and device
// capability call.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/facts/printer_data_reader.h"

// The printer's "DevOption" into `opt` when it has exactly 968 bytes; 1 on
// success, 0 with `opt` untouched when it is missing or of another size.
BOOL GetDevOptionPrinterData(DEVOPTION* opt, HANDLE printer);
// The same through a reader of the printer's values.
BOOL GetDevOptionPrinterData(DEVOPTION* opt, const PrinterDataReader& data);

// A REG_DWORD printer-data value; `fallback` when it is missing or not 4 bytes.
DWORD ReadPrinterDword(HANDLE printer, const WCHAR* name, DWORD fallback);

// Writes a REG_DWORD printer-data value; TRUE on success.
BOOL WritePrinterDword(HANDLE printer, const WCHAR* name, DWORD value);
