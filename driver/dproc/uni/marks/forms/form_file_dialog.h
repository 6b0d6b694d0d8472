// The dialog that names an overlay-form file (the export GetFormFileName):
// the system's file dialog in Explorer style with the driver's part below it
// (template 108, the form's name), opening in the folder of the form it was
// given or in the one last chosen for the printer ("FormInitialDir" under the
// printer's per-user key; the drive root of the Windows folder when none).
#pragma once

#include <windows.h>

#include <string>

#include "common/devaccess/dxlk_exports.h"

// The folder the dialog opens in for this request.
std::wstring FormDialogStartFolder(const FORMFILEREQUEST& request);
// The remembered folder of a printer; the drive root of the Windows folder
// when none is stored.
std::wstring ReadFormInitialDir(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName);
void WriteFormInitialDir(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName,
                         const std::wstring& folder);
// The drive and folder of a path ("C:\Forms\" of "C:\Forms\a.vfo"); empty
// for a bare file name.
std::wstring FolderOfPath(const WCHAR* path);
