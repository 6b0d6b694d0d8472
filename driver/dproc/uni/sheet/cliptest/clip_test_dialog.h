// The clip test of a whole page or dialog: every visible control that shows
// a text of its own (push buttons, check boxes and radio buttons, group
// boxes, one-line labels) and every item of its combo and list boxes is
// measured in its font, between the page's banners.
#pragma once

#include <windows.h>

// The kind a control is measured as, by its class and style; 0 for a
// control whose text is not measured (edits, multi-line labels, pictures,
// lists of other kinds). Combo and list boxes answer their item kinds.
int ClipTestKindOf(HWND control);
void ClipTestDialog(HWND dialog, const WCHAR* name, int mode);
// When the user asks for the clip test (the keys held and the printer's
// "ClipTest" set), runs it over the dialog and answers true.
bool RunClipTestIfAsked(HWND dialog, HANDLE printer);
