// Bitmap resources read in place as device-independent bitmaps: the header,
// colour table and bits of a picture, checked against the resource's size,
// without converting it to a device bitmap.
#pragma once

#include <windows.h>

#include <cstddef>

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
