// The per-user printer key of a printer handle, where the plug-in leaves the
// values a job's renderer reads.
#pragma once

#include <windows.h>

// The key of the printer behind `printer` (created when `create`); null when
// the printer's names or the user's hive cannot be had.
HKEY OpenPrinterUserKey(HANDLE printer, bool create);
