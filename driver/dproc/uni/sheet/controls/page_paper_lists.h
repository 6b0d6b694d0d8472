// The paper lists of a page session, built at the first page's
// initialisation and freed with the sheet.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Builds the session's input and output paper lists once and hangs them on
// the paper-size features; 1 when built now, 0 otherwise.
int InitPagePaperList(PAGECONTEXT* context);
// Frees the lists of the session of the dialog's page context (DWLP_USER).
void FreePagePaperList(HWND dialog);

