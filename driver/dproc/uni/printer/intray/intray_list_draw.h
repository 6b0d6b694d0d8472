// The owner drawing of the InTray Information list's rows: the background of
// the row's state (selection not highlighted), in the first column the
// warning icon before a tray the model marks unavailable, in the orientation
// column the paper direction icon (473 upright for direction 1, 474 on its
// side otherwise), and each cell's text clipped to its column.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"

// Empties list 1844 of `dialog` and gives it its image list (473, 474 of the image library
// and the system's warning icon, 16 x 16) and its full-width repaint.
void InTrayList_InitImages(HWND dialog);
// Destroys the image list again.
void InTrayList_FreeImages(HWND dialog);

// Draws one row of list 1844 for the first `columns` columns; `opt` gives
// the row's tray direction (null: no direction icon).
void InTrayList_DrawItem(HWND dialog, const DRAWITEMSTRUCT* item, int columns, const DEVOPTION* opt);
