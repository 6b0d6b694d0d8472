// A list view that repaints whole rows: a paint of part of a row is widened
// to the list's full client width, so that a row's cells never show half of
// an old and half of a new state (the InTray list, the paper dialogs' tray
// lists, the Media Type Setting dialogs of the device library).
#pragma once

#include <windows.h>

#include <commctrl.h>

// The subclass procedure; every message, a widened paint included, goes on
// to the list's own procedure.
LRESULT CALLBACK FullWidthRepaintSubclassProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR data);

// Installs the subclass on `list`; it removes itself when the list goes.
bool InstallFullWidthRepaint(HWND list);
