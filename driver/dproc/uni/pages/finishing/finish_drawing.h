// The owner-drawn lists of the Finish page: the position, output and
// arrangement lists with the warning icon of a refused choice, the folding
// list with the picture of each fold and the item tip that shows an item's
// whole text while the list is dropped.
#pragma once

#include <windows.h>

// WM_MEASUREITEM and WM_DRAWITEM of the lists; true when answered, with
// DWLP_MSGRESULT set.
bool AnswerFinishDrawing(HWND page, UINT message, LPARAM lParam);
// The folding list's selection field and items as tall as their pictures.
void FitFoldList(HWND page);
// The folding combo's item tip: installed when the page opens, its tip
// closed with the list, and the combo's own procedure back when the page
// goes.
void SubclassFoldingCombo(HWND page);
void CloseFoldingTip(HWND page);
void RestoreFoldingCombo(HWND page);
