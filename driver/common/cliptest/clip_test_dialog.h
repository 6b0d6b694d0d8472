// The clip test of a whole page or dialog: every visible control that shows
// a text of its own (push buttons, check boxes and radio buttons, group
// boxes, one-line labels), the whole text of wrapping labels and hint areas,
// every item of its combo and list boxes and every heading and cell of its
// list views' columns is measured in its font, between the page's banners;
// so are those of the dialogs it holds (every page of a tab dialog).
#pragma once

#include <windows.h>

// Kinds of their own to the whole-dialog test: a label that wraps its text,
// a list view, a check box or radio button that wraps its text beside its box.
inline constexpr int kClipWrapped = 8;
inline constexpr int kClipListView = 9;
inline constexpr int kClipWrappedCheck = 10;

// The kind a control is measured as, by its class and style; 0 for a
// control whose text is not measured (edits, pictures, labels that neither
// fit one line nor wrap, lists of other kinds). Combo and list boxes answer
// their item kinds.
int ClipTestKindOf(HWND control);
void ClipTestDialog(HWND dialog, const WCHAR* name, int mode);
// An owner-drawn list or combo box whose items draw a picture before their
// text tells the test where that text starts (pixels from the item's left
// edge): only its drawing knows it. Without it a combo's owner-drawn items
// are taken to start behind an icon, a list box's at its edge.
void SetClipTestItemRoom(HWND control, int room);
// When the user asks for the clip test (the keys held and the printer's
// "ClipTest" set), runs it over the dialog and answers true.
bool RunClipTestIfAsked(HWND dialog, HANDLE printer);
