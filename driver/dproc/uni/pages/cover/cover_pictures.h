// The pictures of the Cover Page's kind lists: one 32 x 32 frame of a strip
// of the image library per kind, and the owner drawing of the page's lists.
#pragma once

#include <windows.h>

struct COVERPICTURE {
  int image;
  int mask;
  int frame;
};

// The picture of the item of kind `value` in list `listId` (1305, 1314,
// 1317 or 1320); image 0 for another list.
COVERPICTURE CoverKindPicture(int listId, int value);

// WM_MEASUREITEM and WM_DRAWITEM of the page's lists; true when answered,
// with DWLP_MSGRESULT set.
bool AnswerCoverDrawing(HWND page, UINT message, LPARAM lParam);
// The kind lists' selection fields and items as tall as their pictures.
void FitCoverLists(HWND page);
