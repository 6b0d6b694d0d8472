// A private copy of a packed device-independent bitmap (header, colour table,
// bits) that the colour-adjust preview changes: the resource it comes from is
// never written.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Entries of a DIB's colour table: biClrUsed when set, else 2, 16 or 256 for
// 1, 4 or 8 bits per pixel, else none.
size_t DibColourCount(const BITMAPINFOHEADER& header);

class PreviewDib {
 public:
  // Copies the packed DIB of `size` bytes at `packed`; false (and an empty
  // copy) when it is compressed, has no width or height, names more colours
  // than its depth can index, or its table or rows do not lie within `size`.
  bool CopyFrom(const void* packed, size_t size);

  bool empty() const { return block_.empty(); }
  BITMAPINFOHEADER& header() { return *reinterpret_cast<BITMAPINFOHEADER*>(block_.data()); }
  const BITMAPINFOHEADER& header() const { return *reinterpret_cast<const BITMAPINFOHEADER*>(block_.data()); }
  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(block_.data()); }
  int width() const { return header().biWidth; }
  // Rows, whichever way they run.
  int height() const;
  int bitsPerPixel() const { return header().biBitCount; }
  size_t colourCount() const { return colours_; }
  RGBQUAD* colours() { return reinterpret_cast<RGBQUAD*>(block_.data() + header().biSize); }
  const RGBQUAD* colours() const { return reinterpret_cast<const RGBQUAD*>(block_.data() + header().biSize); }
  size_t stride() const { return stride_; }
  BYTE* row(int y) { return block_.data() + bitsOffset_ + static_cast<size_t>(y) * stride_; }
  const BYTE* row(int y) const { return block_.data() + bitsOffset_ + static_cast<size_t>(y) * stride_; }
  const void* bits() const { return block_.data() + bitsOffset_; }

 private:
  std::vector<uint8_t> block_;
  size_t colours_ = 0;
  size_t stride_ = 0;
  size_t bitsOffset_ = 0;
};
