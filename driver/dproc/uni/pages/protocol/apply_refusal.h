// A document page's Apply refused by the sheet's own save (a stored list
// that another process changed in a way this sheet cannot merge): the page
// that saves marks itself, and the page procedure answers the sheet's
// PSN_APPLY so that the sheet stays open and keeps the user's settings.
#pragma once

#include <windows.h>

void MarkApplyRefused(HWND page);
// True once after MarkApplyRefused on the page.
bool TakeApplyRefused(HWND page);
