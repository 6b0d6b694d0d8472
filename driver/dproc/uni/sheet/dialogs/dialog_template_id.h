// A modal sub-dialog is a top-level window without a control id: its
// template id is kept as a window property, so that the constraint rules
// find the feature rows of the dialog as they find a page's by its id.
#pragma once

#include <windows.h>

void SetDialogTemplateId(HWND dialog, int templateId);
void ClearDialogTemplateId(HWND dialog);
// The page id of a child page (its control id) or the template id kept for
// a top-level dialog (0 when none was kept).
int PageOrDialogId(HWND window);
