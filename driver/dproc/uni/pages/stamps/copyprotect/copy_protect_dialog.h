// The Copy Protect dialog (template 2124): a tab control holding the print
// items page (2126) and the composite method page (2145, or 192 for the
// model's dialog type 2), each a modeless child dialog. Opening it loads
// the strings registered in the device into the string list.
#pragma once

#include <windows.h>

INT_PTR CALLBACK CopyProtectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintItemsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CompositeMethodPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The second page's template for the model's dialog type.
int CompositeMethodTemplate(int dialogType);
