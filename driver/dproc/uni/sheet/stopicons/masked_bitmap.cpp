#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

#include <cstdlib>

#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/controls/resource_dib.h"

namespace {

// A bitmap loaded from the image library, deleted with its owner.
class LoadedBitmap {
 public:
  explicit LoadedBitmap(int id) {
    HMODULE module = ImageModule();
    bitmap_ = module != nullptr ? LoadBitmapW(module, MAKEINTRESOURCEW(id)) : nullptr;
  }
  ~LoadedBitmap() {
    if (bitmap_ != nullptr) {
      DeleteObject(bitmap_);
    }
  }
  LoadedBitmap(const LoadedBitmap&) = delete;
  LoadedBitmap& operator=(const LoadedBitmap&) = delete;
  HBITMAP get() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
};

// A memory device context compatible with `dc`, deleted with its owner.
class MemoryDC {
 public:
  explicit MemoryDC(HDC dc) : dc_(CreateCompatibleDC(dc)) {}
  ~MemoryDC() {
    if (dc_ != nullptr) {
      DeleteDC(dc_);
    }
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

void Blit(HDC dc, const RECT& area, HBITMAP bitmap, DWORD rop, POINT source) {
  MemoryDC memory(dc);
  if (memory.get() == nullptr) {
    return;
  }
  HGDIOBJ old = SelectObject(memory.get(), bitmap);
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory.get(), source.x, source.y,
         rop);
  SelectObject(memory.get(), old);
}

}  // namespace

void DrawMaskedBitmap(HDC dc, const RECT& area, int imageId, int maskId) {
  DrawMaskedBitmapPart(dc, area, imageId, maskId, POINT{0, 0});
}

void DrawMaskedBitmapPart(HDC dc, const RECT& area, int imageId, int maskId, POINT source) {
  if (dc == nullptr) {
    return;
  }
  LoadedBitmap image(imageId);
  LoadedBitmap mask(maskId);
  if (image.get() == nullptr || mask.get() == nullptr) {
    return;
  }
  Blit(dc, area, mask.get(), SRCAND, source);
  Blit(dc, area, image.get(), SRCINVERT, source);
}

// The size is read from the resource's own header: making a device bitmap
// only to ask its size would convert the whole picture, at every paint.
SIZE ImageBitmapSize(int bitmapId) {
  const RESOURCEDIB dib = FindResourceDib(ImageModule(), bitmapId);
  if (dib.header == nullptr) return SIZE{0, 0};
  // A top-down picture counts its rows negative.
  return SIZE{dib.header->biWidth, std::abs(dib.header->biHeight)};
}

RECT GrowRectAroundCentre(RECT r, int width, int height) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  if (w < width) {
    const int cx = r.left + w / 2;
    r.left = cx - width / 2;
    r.right = r.left + width;
  }
  if (h < height) {
    const int cy = r.top + h / 2;
    r.top = cy - height / 2;
    r.bottom = r.top + height;
  }
  return r;
}
