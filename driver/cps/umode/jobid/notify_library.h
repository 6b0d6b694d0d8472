// The job notification library ZEPLOR_N.DLL, an outside component that the
// driver set may install beside the rendering plug-in.
#pragma once

#include <windows.h>

// The full path of ZEPLOR_N.DLL in this plug-in's own folder; 0 when it does
// not fit `capacity` characters.
BOOL NotifyLibraryPath(WCHAR* path, DWORD capacity);

// Calls BdcSetNotifyPrint of the library at `path` with the job identifier
// and the printer's name (`printerName`, as the spooler names the printer);
// its result, or 0 when the printer name, the library or its entry point is
// missing. The library is loaded for the call and freed after it.
int NotifyPrintJobWith(const WCHAR* path, const WCHAR* printerName, const char* jobId);
