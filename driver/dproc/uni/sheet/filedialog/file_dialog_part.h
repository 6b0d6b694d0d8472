// What the driver's parts of the system's file dialog share: the filter list
// made from its text, the part's label and field lined up under the dialog's
// file-type row, a dialog without an owner window brought to the front, and
// a path too long for the dialog refused before the dialog takes it.
#pragma once

#include <windows.h>

#include <string>

// The filter text with each '|' made a NUL (at most `maxChars` characters
// of it), ended by two NULs even when the text does not end with '|'.
std::wstring FileDialogFilterList(const WCHAR* text, size_t maxChars);

// Moves the part's labels to start where the file dialog's type label starts
// and its fields to end where the type combo ends (each set keeps its own
// offsets). Nothing when the file dialog has no type row.
void AlignPartWithFileType(HWND part, const int* labels, size_t labelCount, const int* fields, size_t fieldCount);

// WM_SHOWWINDOW of the part: a file dialog without an owner window comes to
// the front once it is shown.
void BringOwnerlessFileDialogForward(HWND part, WPARAM shown, HWND owner);

// WM_INITDIALOG of the part: OK on a name that makes a path of MAX_PATH
// characters or more (with `extension`, when the name has none) shows
// `message` and leaves the dialog open; the system's dialog is not handed
// such a path (some systems' dialogs overrun their buffers on it).
void RefuseLongFileDialogPaths(HWND part, const WCHAR* message, const WCHAR* extension);
