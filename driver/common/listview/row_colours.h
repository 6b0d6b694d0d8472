// The colours an owner-drawn row of a report list is drawn in, by its state:
// a disabled list's rows grey on the button face, a selected row (where the
// list shows its selection) in the highlight colours, any other row in the
// window text colour on the list's text background (the window colour when
// the list has none). The tray lists of both user-interface libraries draw
// their rows with them.
#pragma once

#include <windows.h>

struct ROWCOLOURS {
  COLORREF back;
  COLORREF fore;
};

ROWCOLOURS ListRowColours(HWND list, UINT itemState, bool showsSelection);
