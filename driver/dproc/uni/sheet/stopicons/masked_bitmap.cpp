#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

#include "common/handles/handles.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"

namespace {

void Blit(HDC dc, const RECT& area, HBITMAP bitmap, DWORD rop, POINT source) {
  MemoryDc memory(CreateCompatibleDC(dc));
  if (!memory) {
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
  // Converted once per library load and kept: a page shows the same icons at
  // every paint.
  HMODULE module = ImageModule();
  HBITMAP image = GetViewBitmap(module, imageId);
  HBITMAP mask = GetViewBitmap(module, maskId);
  if (image == nullptr || mask == nullptr) {
    return;
  }
  Blit(dc, area, mask, SRCAND, source);
  Blit(dc, area, image, SRCINVERT, source);
}

// The size of the bitmap the paints draw, from the same kept bitmaps: a
// picture asked for its size is about to be drawn.
SIZE ImageBitmapSize(int bitmapId) { return GetViewBitmapSize(ImageModule(), bitmapId); }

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
