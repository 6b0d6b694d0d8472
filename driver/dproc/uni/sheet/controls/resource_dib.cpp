/*
 * Finds a bitmap resource and works out where its colour table and rows lie, handing out pointers
 * into the resource itself, so they are valid only while the module stays loaded. The table size
 * from the header places the bits and also bounds the palette.
 */
#include "dproc/uni/sheet/controls/resource_dib.h"

#include <cstdlib>

#include "dproc/uni/sheet/controls/control_helpers.h"

size_t DibColourTableBytes(const BITMAPINFOHEADER& header) {
  if (header.biBitCount > 8 || header.biBitCount == 0) return 0;
  DWORD full = 1u << header.biBitCount;
  // A count above the full table is cut to it; 4 bits with biClrUsed 0 gives 16 entries, 64 bytes.
  DWORD used = header.biClrUsed != 0 && header.biClrUsed < full ? header.biClrUsed : full;
  return used * sizeof(RGBQUAD);
}

HPALETTE CreateResourceDibPalette(const BITMAPINFOHEADER* header, size_t size) {
  if (header == nullptr || size < sizeof(BITMAPINFOHEADER) || header->biSize != sizeof(BITMAPINFOHEADER)) return nullptr;
  size_t bytes = DibColourTableBytes(*header);
  if (bytes == 0 || bytes > size - header->biSize) return nullptr;
  // More colours than the depth can index would be read past the table.
  if (header->biClrUsed > (1u << header->biBitCount)) return nullptr;
  return CreateDibPalette(reinterpret_cast<const BITMAPINFO*>(header));
}

RESOURCEDIB FindResourceDib(HMODULE module, int id) {
  RESOURCEDIB dib;
  HRSRC found = module ? FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2)) : nullptr;  // RT_BITMAP
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* header = loaded ? static_cast<const BITMAPINFOHEADER*>(LockResource(loaded)) : nullptr;
  size_t size = found ? SizeofResource(module, found) : 0;
  if (header == nullptr || size < sizeof(BITMAPINFOHEADER) || header->biSize < sizeof(BITMAPINFOHEADER) ||
      header->biSize > size || header->biWidth <= 0 || header->biHeight == 0 || header->biCompression != BI_RGB)
    return dib;
  size_t table = DibColourTableBytes(*header);
  // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, which take 32 bytes, not 30.
  size_t stride = ((static_cast<size_t>(header->biWidth) * header->biBitCount + 31) / 32) * 4;
  // A negative height marks a top-down bitmap.
  size_t rows = static_cast<size_t>(std::abs(header->biHeight));
  size_t offset = header->biSize + table;
  // `offset` is tested first so that the subtraction cannot wrap.
  if (offset > size || stride * rows > size - offset) return dib;
  dib.header = header;
  dib.size = size;
  dib.bits = reinterpret_cast<const BYTE*>(header) + offset;
  return dib;
}
