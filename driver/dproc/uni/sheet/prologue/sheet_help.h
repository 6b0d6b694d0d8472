// F1 where no page has the focus (on the sheet's tab strip after a tab was
// clicked, on its buttons): the sheet itself gets the help request, which
// no page would see. While a page of ours is shown the sheet hands it on
// to that page as its Help button does, so the page's topic opens.
#pragma once

#include <windows.h>

// Run for every message of a page of the sheet: the page's activation
// makes the sheet hand on its help requests, the page's end stops it (no
// window keeps a procedure of a library that may be freed after its pages).
void FollowSheetHelp(HWND page, UINT message, LPARAM lParam);
