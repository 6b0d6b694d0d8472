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

// Hangs a paper list on the feature row of `keyword` as its option rows
// (rows of 180 bytes, ending with a zeroed row). False while no feature
// table is built: the paper lists are then offered by no feature.
bool AttachFeatureOptionRows(const char* keyword, void* rows, int count);
// Points the features that offer `rows` back at the description's lists,
// before the session's lists are freed.
void DetachFeatureOptionRows(const void* rows);
