#include "dproc/uni/quality/quality_pictures.h"

#include <cstdlib>

#include "dproc/uni/sheet/controls/control_helpers.h"

namespace {

constexpr QUALITYPAIR kColour[10] = {{369, 370}, {373, 374}, {377, 378}, {381, 382}, {385, 386},
                                     {387, 388}, {391, 392}, {395, 396}, {399, 400}, {1082, 1083}};
constexpr QUALITYPAIR kMono[10] = {{371, 372}, {375, 376}, {379, 380}, {383, 384}, {371, 372},
                                   {389, 390}, {393, 394}, {397, 398}, {401, 402}, {1084, 1085}};

}  // namespace

int QualityPictureIndex(int colorMatch) {
  switch (colorMatch) {
    case 2: return 5;
    case 3: return 6;
    case 4: return 3;
    case 5: return 8;
    case 6: return 1;
    case 7: return 4;
    case 8: return 2;
    case 9: return 9;
    default: return 0;
  }
}

QUALITYPAIR QualityPicture(const OEMDEV& oem) {
  int i = QualityPictureIndex(oem.nColorMatch);
  return (oem.nColorMode == 0 || oem.nColorMode == 2) ? kColour[i] : kMono[i];
}

QUALITYPAIR TwoColorReferencePicture(int colorMatch) {
  return kColour[colorMatch == 1 ? 7 : QualityPictureIndex(colorMatch)];
}

POINT QualityTwoColorMarkOrigin(const RECT& item, int colorMatch, int refHeight) {
  int height = item.bottom - item.top;
  if (height < 0) height = -height;
  int lift = (colorMatch == 3 || colorMatch == 6) ? 17 : 3;
  return POINT{15, item.top + height / 2 - refHeight / 2 + lift};
}

size_t DibColourTableBytes(const BITMAPINFOHEADER& header) {
  if (header.biBitCount > 8 || header.biBitCount == 0) return 0;
  DWORD full = 1u << header.biBitCount;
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
  size_t stride = ((static_cast<size_t>(header->biWidth) * header->biBitCount + 31) / 32) * 4;
  size_t rows = static_cast<size_t>(std::abs(header->biHeight));
  size_t offset = header->biSize + table;
  if (offset > size || stride * rows > size - offset) return dib;
  dib.header = header;
  dib.size = size;
  dib.bits = reinterpret_cast<const BYTE*>(header) + offset;
  return dib;
}
