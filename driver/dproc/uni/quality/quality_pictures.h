// The quality view's sample picture: a pair of device-independent bitmaps
// chosen by the colour matching setting, drawn with their own palettes.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"

// Index 0-9 of the picture table for nColorMatch.
int QualityPictureIndex(int colorMatch);

struct QUALITYPAIR {
  int image;
  int mask;
};
QUALITYPAIR QualityPicture(const OEMDEV& oem);

// The colour picture the two-colour mark is placed against: the mapping
// above, except that nColorMatch 1 takes index 7.
QUALITYPAIR TwoColorReferencePicture(int colorMatch);

// Where the two-colour mark goes in the quality view for a mark of height h
// and a reference picture of height refHeight.
POINT QualityTwoColorMarkOrigin(const RECT& item, int colorMatch, int refHeight);

// Bytes of a DIB's colour table: biClrUsed entries (at most 256) when set,
// else the full table of its bit depth; 0 for depths above 8.
size_t DibColourTableBytes(const BITMAPINFOHEADER& header);

// The palette of a resource DIB's colour table (CreateDibPalette), or null
// when it has none or the table, sized by biClrUsed, does not lie within the
// resource's `size` bytes.
HPALETTE CreateResourceDibPalette(const BITMAPINFOHEADER* header, size_t size);

// A bitmap resource of the image library as a DIB: its header, its size in
// bytes, and its bits, set only when the header, the colour table and every
// row lie within the resource.
struct RESOURCEDIB {
  const BITMAPINFOHEADER* header = nullptr;
  size_t size = 0;
  const BYTE* bits = nullptr;
};
// The bitmap `id` of `module`; an empty RESOURCEDIB when it has none, or one
// that is compressed, has no width or height, or does not lie within its
// resource.
RESOURCEDIB FindResourceDib(HMODULE module, int id);
