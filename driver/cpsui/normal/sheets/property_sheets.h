// The plug-in's own pages in the document sheet (printing preferences) and
// the printer sheet (printer properties).
#pragma once

#include <windows.h>

#include <compstui.h>

#include "common/session/ui_session.h"
#include "cpsui/normal/sheets/option_answers.h"

// `answers` keep what the device told the sheet at INIT; `printerSession` is
// the plug-in's slot of the open printer sheet's session.
HRESULT CUI_DocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam, DOCSESSION* session, OPTIONANSWERS* answers);
HRESULT CUI_DevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam, DOCSESSION* session, OPTIONANSWERS* answers,
                                 PRNSESSION** printerSession);

// The page title from the data file, through ZEPLOR_U; 1 when found.
BOOL CUI_GetPageTitle(const char* section, const char* key, WCHAR (&title)[48]);
