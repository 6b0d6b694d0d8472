// The bitmaps of the image library that the previews, the stop icons and the
// other masked pictures draw, loaded on first use and kept until the library
// is unloaded, so a repaint loads nothing.
#pragma once

#include <windows.h>

// The bitmap of an id in the image library; null when it has none. The
// handle stays the cache's: callers select it into a context for the length
// of a drawing and never delete it.
HBITMAP GetViewBitmap(HMODULE imageModule, int id);
// Width and height of that bitmap; {0, 0} when it has none.
SIZE GetViewBitmapSize(HMODULE imageModule, int id);
// Deletes every bitmap loaded so far (at detach).
void FreeViewBitmaps();
