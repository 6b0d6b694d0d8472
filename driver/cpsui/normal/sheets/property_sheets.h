// The plug-in's own pages in the document sheet (printing preferences) and
// the printer sheet (printer properties).
#pragma once

#include <windows.h>

#include <compstui.h>

#include "session/ui_session.h"

HRESULT CUI_DocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam, DOCSESSION* session);
HRESULT CUI_DevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam, DOCSESSION* session);

// The page title from the data file, through ZEPLOR_U; 1 when found.
BOOL CUI_GetPageTitle(const char* section, const char* key, WCHAR (&title)[48]);
