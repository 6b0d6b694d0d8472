// The Quality pages' option rows below Resolution (pattern, compression and
// the check boxes with their stop icons), stacked one under the other in
// their order: a row the model or the session hides leaves no empty band.
#pragma once

#include <windows.h>

#include <cstddef>

// The controls of one row (0 ends the list); the row is in sight when any of
// them is.
struct OPTIONROW {
  int ids[4];
};

// Moves every row in sight up to where the rows above it in sight end, each
// keeping the height its template gives it (to the next row's top), and
// stores the stop icons' new places.
void StackOptionRows(HWND page, const OPTIONROW* rows, size_t count);
