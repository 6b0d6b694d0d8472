/*
 * Replays a list of drawing steps on a device context in list order, so later steps paint over
 * earlier ones. One memory context serves the whole list: each helper selects its bitmap into it
 * and puts the former object back before the next step. The watermark is left to the caller's
 * callback, called at its place in the list.
 */
#include "dproc/uni/sheet/views/blit_executor.h"

#include <algorithm>

#include "dproc/uni/sheet/views/gdi_objects.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"

namespace {

// Copies a whole bitmap of the image library to (x, y) with one raster operation.
void Blit(HDC dc, HDC source, HMODULE module, int id, int x, int y, DWORD rop) {
  HBITMAP bitmap = GetViewBitmap(module, id);
  if (bitmap == nullptr) return;
  SIZE s = GetViewBitmapSize(module, id);
  HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(dc, x, y, s.cx, s.cy, source, 0, 0, rop);
  // A bitmap can be selected into only one device context at a time, so the kept bitmap must be
  // released here for later paints.
  SelectObject(source, old);
}

void Tile(HDC dc, HDC source, HMODULE module, int id, const RECT& area) {
  HBITMAP bitmap = GetViewBitmap(module, id);
  SIZE s = GetViewBitmapSize(module, id);
  if (bitmap == nullptr || s.cx <= 0 || s.cy <= 0) return;
  HGDIOBJ old = SelectObject(source, bitmap);
  // Tiles start at the top left corner and are cut at the right and bottom edges: 64-pixel tiles
  // over a width of 100 give one of 64 and one of 36.
  for (int y = area.top; y < area.bottom; y += s.cy)
    for (int x = area.left; x < area.right; x += s.cx)
      BitBlt(dc, x, y, std::min<int>(s.cx, area.right - x), std::min<int>(s.cy, area.bottom - y), source, 0, 0, SRCCOPY);
  SelectObject(source, old);
}

}  // namespace

void ExecuteBlits(HDC dc, HMODULE imageModule, const BlitList& blits, const std::function<void(const RECT&)>& watermark) {
  MemoryDc owned(CreateCompatibleDC(dc));
  HDC source = owned.get();
  if (source == nullptr) return;
  for (const BLIT& b : blits) {
    switch (b.op) {
      case BlitOp::Tile: Tile(dc, source, imageModule, b.image, b.clip); break;
      case BlitOp::Copy: Blit(dc, source, imageModule, b.image, b.x, b.y, SRCCOPY); break;
      case BlitOp::And: Blit(dc, source, imageModule, b.image, b.x, b.y, SRCAND); break;
      case BlitOp::Masked:
        // Both halves of a pair or neither, so a lost mask never leaves a black block.
        if (GetViewBitmap(imageModule, b.image) == nullptr || GetViewBitmap(imageModule, b.mask) == nullptr) break;
        // The AND clears the target to 0 where the mask is black, so the XOR then puts the image's
        // colours there unchanged. In the other order the mask would wipe out the image.
        Blit(dc, source, imageModule, b.mask, b.x, b.y, SRCAND);
        Blit(dc, source, imageModule, b.image, b.x, b.y, SRCINVERT);
        break;
      case BlitOp::WatermarkText:
        if (watermark) watermark(b.clip);
        break;
    }
  }
}

void DrawViewFrame(HDC dc, const RECT& r) {
  {
    SelectedObject pen(dc, CreatePen(PS_SOLID, 4, GetSysColor(COLOR_BTNSHADOW)));
    MoveToEx(dc, r.right, r.top, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.left, r.bottom);
    MoveToEx(dc, r.right - 1, r.top, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.left, r.bottom);
  }
  // Drawn second, so the light edges lie over the shadow edges at the two corners where they meet.
  SelectedObject pen(dc, CreatePen(PS_SOLID, 4, GetSysColor(COLOR_3DLIGHT)));
  MoveToEx(dc, r.left, r.bottom, nullptr);
  LineTo(dc, r.right, r.bottom);
  LineTo(dc, r.right, r.top);
}
