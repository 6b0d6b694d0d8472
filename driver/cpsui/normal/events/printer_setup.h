// A printer's first-time set-up and the printer facts that the events and
// the printer sheet share.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"

inline constexpr WCHAR kPrintProcessorName[] = L"ZEPLOR_P";
inline constexpr WCHAR kPrintProcessorFile[] = L"ZEPLOR_P.DLL";

// The printer's name (level 1) into a zeroed 260-character buffer; 0 when it
// cannot be read.
BOOL CUI_GetPrinterName(HANDLE printer, WCHAR (&name)[260]);

// "InitializeData" is not 0. A missing value is created as 0 and read again;
// any other failure answers 1, so nothing is set up twice. Closes *printer.
BOOL CUI_IsDataInitialized(HANDLE* printer);
// "InitializeData" = 1; 1 on success.
BOOL CUI_SetDataInitialized(const WCHAR* printerName);

// Gives the printer a default DEVMODE (level 8) when it has none; 1 when it
// had one or one was stored.
BOOL CUI_EnsureDefaultDevMode(HANDLE printer);
// The OEMDEV of the printer's level-2 DEVMODE into `out`; 1 when found.
BOOL CUI_GetPrinterOEMDevMode(HANDLE printer, OEMDEV* out);

// The full path of the print processor's file in the print-processor folder;
// empty when the folder cannot be had.
bool PrintProcessorFilePath(WCHAR (&path)[MAX_PATH]);
// Makes ZEPLOR_P the printer's print processor, only when its file lies in
// the print-processor folder (a printer pointed at a missing processor cannot
// print). S_OK when set, S_FALSE when the file is absent, E_FAIL when the
// printer's information could not be read or written.
HRESULT SetDriverPrintProcessor(HANDLE printer);

// The first-time set-up of a printer (device options, watermarks, presets,
// key material, "LDCol", "SPLUserModePrinterDriver", "DevOption", print
// processor); every step goes on when the one before failed.
void CUI_InitPrinterData(const WCHAR* printerName);

// The printer opened with the rights its set-up writes need; null on failure.
HANDLE OpenPrinterForSetup(const WCHAR* name);
