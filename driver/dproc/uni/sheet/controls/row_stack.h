// A column of rows of a dialog (check boxes one under the other) whose
// hidden rows leave no gap: the shown ones take the places from the top.
#pragma once

#include <windows.h>

#include <initializer_list>

// Moves the shown controls of `rows` (top to bottom as the template places
// them) into the first places of the column, each keeping its left; answers
// by how many pixels the column got shorter.
int StackShownRows(HWND dialog, std::initializer_list<int> rows);

// What stands below a column that got `shift` pixels shorter: the frame
// around the column loses that height, the controls below move up, and the
// dialog shrinks by as much.
void CloseColumnGap(HWND dialog, int frame, std::initializer_list<int> below, int shift);

// The controls `below` move up by `shift` pixels and the dialog gets as much
// shorter (nothing for a shift of 0 or less).
void RaiseAndShrink(HWND dialog, std::initializer_list<int> below, int shift);

// Rows of several controls side by side, each row named by its first
// control: the rows whose first control is hidden leave no gap, the shown
// rows (every control of theirs) take the places from the top, and the
// controls `below` move up by as much while the dialog gets shorter.
void StackShownControlRows(HWND dialog, const int* rowFirst, int rowCount, int perRow,
                           std::initializer_list<int> below);
