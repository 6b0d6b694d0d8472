// The owner drawing of a row of a tray list (the InTray Information list of
// the user-interface library, the Media Type Setting dialogs' list of the
// device library): the row filled across the list's width in the colours of
// its state, each cell's text clipped to its column a quarter of the dialog
// base unit in, centred on the font height; icons of 16 x 16 pixels at the
// top left of their column, with 16 pixels of room before the text.
#pragma once

#include <windows.h>

#include <commctrl.h>

struct TRAYROWLOOK {
  bool showsSelection;  // a selected row in the highlight colours
  HIMAGELIST images;    // null: no icons
  int leadImage;        // drawn before the tray name in column 0; -1 none
  bool leadRoom;        // column 0's text leaves room for the lead image
  int directionColumn;  // the column of the paper direction; -1 none
  int directionImage;   // the row's direction image there; -1 none
};

// Draws row `item` of a report list for its first `columns` columns; an
// item id of -1 draws only the focus rectangle. The focus rectangle is drawn
// when the row has the focus and the list is the focused window.
void DrawTrayListRow(const DRAWITEMSTRUCT* item, int columns, const TRAYROWLOOK& look);
