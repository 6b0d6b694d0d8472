// The bitmaps of the image library that the previews draw, loaded on first
// use and kept until the library is unloaded, so a repaint loads nothing.
#pragma once

#include <windows.h>

// The bitmap of an id in the image library; null when it has none.
HBITMAP GetViewBitmap(HMODULE imageModule, int id);
// Width and height of that bitmap; {0, 0} when it has none.
SIZE GetViewBitmapSize(HMODULE imageModule, int id);
// Deletes every bitmap loaded so far.
void FreeViewBitmaps();
