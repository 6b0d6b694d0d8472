// A printer of the model in the Wine prefix, as the driver's installation
// leaves it: a spooler entry (Wine's own PostScript driver stands as the
// driver binary: a foreign DLL as driver crashes Wine's spooler), the driver
// set's files in the printer-driver folder, and the printer's initialise
// event delivered to the user-interface plug-in.
#pragma once

#include <windows.h>

#include <string>

inline constexpr wchar_t kModelDriverName[] = L"VELMORA lumero M5X PS";

// Adds the driver entry and the printer when missing (port FILE:, print
// processor winprint); true when the printer exists afterwards. *added tells
// whether it was made now.
bool EnsureModelPrinter(const std::wstring& printerName, const std::wstring& driverName, bool* added);

// Removes the printer; true when it is gone.
bool RemovePrinter(const std::wstring& printerName);

// The spooler's printer-driver folder (the "3" folder of this environment).
std::wstring PrinterDriverFolder();

// Copies the driver set (the files cmake/DriverSet.cmake names, and only
// those) from `from` into `to`, leaving a file `to` holds already byte for
// byte; answers the number of files in place, -1 when one is missing or
// failed.
int CopyDriverSet(const std::wstring& from, const std::wstring& to);

// The spooler's print-processor folder.
std::wstring PrintProcessorFolder();

// Copies ZEPLOR_P.DLL from `from` into the print-processor folder and
// registers it with the spooler; true when the file is in place.
bool InstallDriverPrintProcessor(const std::wstring& from);

// Opens a printer with full access; null when it cannot be opened.
HANDLE OpenPrinterFull(const std::wstring& printerName);
