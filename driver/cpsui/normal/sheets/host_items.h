// The host's own tree pages: the plug-in's pass-through item, the host items
// that the plug-in's pages replace (hidden), and what happens on apply.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/session/ui_session.h"

HRESULT CUI_DocCommonUIProp(OEMCUIPPARAM* param, DOCSESSION* session);
// `printerSession` is where the plug-in keeps the open printer sheet's session.
HRESULT CUI_PrnCommonUIProp(OEMCUIPPARAM* param, DOCSESSION* session, PRNSESSION* const* printerSession);

LONG APIENTRY CUI_DocPropCallback(PCPSUICBPARAM callback, POEMCUIPPARAM param);
LONG APIENTRY CUI_PrnPropCallback(PCPSUICBPARAM callback, POEMCUIPPARAM param);

// A string of `module` in a zeroed block of `heap` shrunk to its size; null
// when nothing was loaded or the heap had no room.
WCHAR* CUI_LoadResString(HANDLE heap, HMODULE module, UINT id);
