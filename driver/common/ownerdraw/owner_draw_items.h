// Owner-drawn list and combo items of the pages: a system icon, a frame of
// a bitmap strip, or a 32 x 32 picture with an overlay, each followed by the
// item's text. Text colour follows the item's state (selected, disabled),
// drawn on a transparent background; pictures come from the image library.
#pragma once

#include <windows.h>

// The system icon `iconId` (0 for none) at the item's top-left, as tall as
// the item, then the text at left + 20 (at left when there is no icon in a
// combo box's edit field).
BOOL DrawItemIconText(const DRAWITEMSTRUCT* item, int iconId, const WCHAR* text);
// The same; TRUE without text.
BOOL DrawItemIconTextEx(const DRAWITEMSTRUCT* item, int iconId, const WCHAR* text);
// Frame `frame` of a vertical strip (frames of frameWidth x frameHeight) and
// its mask, centred vertically half a dialog unit in; the text behind it.
BOOL DrawItemBitmapText(const DRAWITEMSTRUCT* item, HMODULE images, int imageId, int maskId, int frame,
                        const WCHAR* text, int frameHeight, int frameWidth);
// Frame `frame` of a strip of 32 x 32 pictures and its mask, then, when
// both are given and load, an overlay picture and mask; the text behind it.
BOOL DrawItemBitmapOverlayText(const DRAWITEMSTRUCT* item, HMODULE images, int imageId, int maskId, int frame,
                               const WCHAR* text, int overlayImageId, int overlayMaskId);
