#include "dproc/uni/sheet/views/gdi_objects.h"

MemoryCanvas::MemoryCanvas(HDC like, int width, int height) : dc_(CreateCompatibleDC(like)), bitmap_(nullptr), old_(nullptr) {
  if (dc_ == nullptr) return;
  bitmap_ = CreateCompatibleBitmap(like, width > 0 ? width : 1, height > 0 ? height : 1);
  if (bitmap_ != nullptr) old_ = SelectObject(dc_, bitmap_);
}

MemoryCanvas::~MemoryCanvas() {
  if (dc_ != nullptr && old_ != nullptr) SelectObject(dc_, old_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  if (dc_ != nullptr) DeleteDC(dc_);
}
