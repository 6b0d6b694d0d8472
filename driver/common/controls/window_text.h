// A window's whole text, read by its length first (the dialogs of both
// user-interface libraries and their clip test read their controls so).
#pragma once

#include <windows.h>

#include <string>

std::wstring WindowText(HWND window);

// The texts of the items of a combo or list box, each read by its length
// first; none for another control.
std::wstring ItemTextAt(HWND control, int index);
int ItemCountOf(HWND control);
