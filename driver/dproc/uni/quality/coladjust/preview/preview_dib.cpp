/*
 * Checks a packed bitmap against the size given for it, then copies header, colour table and rows
 * into one block. The offsets worked out during the check are kept, and row() and bits() rely on
 * them.
 */
#include "dproc/uni/quality/coladjust/preview/preview_dib.h"

#include <cstdlib>
#include <cstring>

size_t DibColourCount(const BITMAPINFOHEADER& header) {
  if (header.biClrUsed != 0) return header.biClrUsed;
  switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

int PreviewDib::height() const { return std::abs(header().biHeight); }

bool PreviewDib::CopyFrom(const void* packed, size_t size) {
  block_.clear();
  const auto* h = static_cast<const BITMAPINFOHEADER*>(packed);
  // INT32_MIN is refused because its absolute value does not fit an int.
  if (h == nullptr || size < sizeof(BITMAPINFOHEADER) || h->biSize < sizeof(BITMAPINFOHEADER) || h->biSize > size ||
      h->biWidth <= 0 || h->biHeight == 0 || h->biHeight == INT32_MIN || h->biCompression != BI_RGB ||
      h->biBitCount == 0 || h->biBitCount > 32) {
    return false;
  }
  const size_t colours = DibColourCount(*h);
  // A table longer than the depth can index (or than any palette) is damage.
  const size_t indexable = h->biBitCount <= 8 ? (size_t{1} << h->biBitCount) : 256;
  if (colours > indexable) return false;
  // Rows are padded to whole 4-byte units: 10 pixels of 8 bits are 80 bits, giving 12 bytes.
  const size_t stride = ((static_cast<size_t>(h->biWidth) * h->biBitCount + 31) / 32) * 4;
  const size_t rows = static_cast<size_t>(std::abs(h->biHeight));
  const size_t offset = h->biSize + colours * sizeof(RGBQUAD);
  // The offset is tested first so that the subtraction cannot wrap, and dividing avoids an
  // overflowing stride * rows.
  if (offset > size || stride == 0 || rows > (size - offset) / stride) return false;
  const auto* bytes = static_cast<const uint8_t*>(packed);
  block_.assign(bytes, bytes + offset + stride * rows);
  colours_ = colours;
  stride_ = stride;
  bitsOffset_ = offset;
  return true;
}
