// Lists that end on a whole row: a list box or a report-style list view
// whose height the template gives in dialog units shows, in most fonts and
// resolutions, a sliver of one more row under its last whole one. The list
// is made shorter by that sliver, its top and width kept.
#pragma once

#include <windows.h>

// Makes the list shorter by the pixels of a further row it shows under its
// last whole row; answers by how many pixels. A list view without rows, a
// list with room for less than one row and a window that is neither kind of
// list keep their size. Run it once the list has its items and columns (a
// list view's horizontal scroll bar, which takes room from the rows, comes
// with its columns).
int EndListOnWholeRow(HWND list);
