// The host's printer and driver events and the printer upgrade.
#pragma once

#include <windows.h>

HRESULT CUI_UpgradePrinter(DWORD level, BYTE* upgradeInfo);
HRESULT CUI_PrinterEvent(const WCHAR* printerName, int event);
HRESULT CUI_DriverEvent(DWORD event);
