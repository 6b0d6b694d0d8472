/*
 * Builds an off-screen canvas and, on destruction, selects the original bitmap back before the
 * members release the bitmap and context.
 */
#include "dproc/uni/sheet/views/gdi_objects.h"

MemoryCanvas::MemoryCanvas(HDC like, int width, int height) : dc_(CreateCompatibleDC(like)) {
  if (!dc_) return;
  bitmap_.reset(CreateCompatibleBitmap(like, width > 0 ? width : 1, height > 0 ? height : 1));
  if (bitmap_) old_ = SelectObject(dc_.get(), bitmap_.get());
}

MemoryCanvas::~MemoryCanvas() {
  if (dc_ && old_ != nullptr) SelectObject(dc_.get(), old_);
}
