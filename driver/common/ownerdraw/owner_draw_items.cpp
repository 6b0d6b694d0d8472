// Owner-drawn items with pictures.
#include "common/ownerdraw/owner_draw_items.h"

#include <cwchar>

#include "common/handles/handles.h"

namespace {

// With an item 16 pixels high the icon is 16 wide, which leaves 4 pixels before the text.
constexpr int kIconTextIndent = 20;
constexpr int kOverlaySide = 32;

// Selection is tested first: an item both selected and disabled takes the highlight text colour,
// not grey.
int TextColourIndex(UINT state) {
  if (state & ODS_SELECTED) return COLOR_HIGHLIGHTTEXT;
  return (state & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
}

BOOL DrawItemText(const DRAWITEMSTRUCT* item, int x, int y, const WCHAR* text) {
  if (text == nullptr) text = L"";
  COLORREF oldColour = SetTextColor(item->hDC, GetSysColor(TextColourIndex(item->itemState)));
  int oldMode = SetBkMode(item->hDC, TRANSPARENT);
  BOOL result = TextOutW(item->hDC, x, y, text, static_cast<int>(std::wcslen(text)));
  // The device context belongs to the caller, so its mode and colour are put back whether or not
  // the text could be drawn.
  SetBkMode(item->hDC, oldMode);
  SetTextColor(item->hDC, oldColour);
  return result;
}

int ItemHeight(const DRAWITEMSTRUCT* item) { return item->rcItem.bottom - item->rcItem.top; }
int BaseUnitX() { return LOWORD(GetDialogBaseUnits()); }

// Gives an empty object without a library, for id 0 or when the load fails; callers test for it
// and Blit skips it.
GdiObject LoadPicture(HMODULE images, int id) {
  return GdiObject(images != nullptr && id != 0 ? LoadBitmapW(images, MAKEINTRESOURCEW(id)) : nullptr);
}

// Copies (sx, sy, sw x sh) of `bitmap` to (x, y, w x h) with `rop`.
void Blit(HDC target, HDC work, HGDIOBJ bitmap, int x, int y, int w, int h, int sx, int sy, int sw, int sh, DWORD rop) {
  if (bitmap == nullptr) return;
  HGDIOBJ old = SelectObject(work, bitmap);
  StretchBlt(target, x, y, w, h, work, sx, sy, sw, sh, rop);
  // A bitmap can be in only one device context at a time and cannot be deleted while selected, so
  // it is taken out again before the caller resets it.
  SelectObject(work, old);
}

// Monochrome pictures take black for set bits and white for clear ones.
struct MonoColours {
  // When a monochrome bitmap is copied to a colour target, GDI takes the two colours from the
  // target's text and background colours. They are set for the object's lifetime and put back by
  // the destructor.
  explicit MonoColours(HDC hdc)
      : hdc_(hdc), text_(SetTextColor(hdc, RGB(0, 0, 0))), back_(SetBkColor(hdc, RGB(255, 255, 255))) {}
  ~MonoColours() {
    SetTextColor(hdc_, text_);
    SetBkColor(hdc_, back_);
  }
  // A copy would restore the colours a second time, so there is none.
  MonoColours(const MonoColours&) = delete;
  MonoColours& operator=(const MonoColours&) = delete;

 private:
  HDC hdc_;
  COLORREF text_;
  COLORREF back_;
};

// The text a dialog unit behind a picture of `pictureWidth`, centred vertically.
BOOL DrawTextBehindPicture(const DRAWITEMSTRUCT* item, int pictureWidth, const WCHAR* text) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(item->hDC, &metrics);
  const RECT& r = item->rcItem;
  // With an item from 0 to 32 and text 16 high, the text starts at y = 8.
  return DrawItemText(item, r.left + BaseUnitX() + pictureWidth, (r.bottom + r.top - metrics.tmHeight) / 2, text);
}

}  // namespace

BOOL DrawItemIconText(const DRAWITEMSTRUCT* item, int iconId, const WCHAR* text) {
  if (item == nullptr) return FALSE;
  const RECT& r = item->rcItem;
  if (iconId != 0) {
    // The system's shared icon: never destroyed.
    if (HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(iconId))) {
      DrawIconEx(item->hDC, r.left, r.top, icon, ItemHeight(item), ItemHeight(item), 0, nullptr, DI_NORMAL);
    }
  }
  // Only the edit field closes the gap of a missing icon; rows in the list keep the indent so that
  // their texts line up with those that have one.
  bool flush = iconId == 0 && (item->itemState & ODS_COMBOBOXEDIT) != 0;
  return DrawItemText(item, flush ? r.left : r.left + kIconTextIndent, r.top + 1, text);
}

BOOL DrawItemIconTextEx(const DRAWITEMSTRUCT* item, int iconId, const WCHAR* text) {
  if (item == nullptr) return FALSE;
  if (text == nullptr) {
    // The result of the drawing is dropped here, so a null text reports TRUE even if the output
    // fails.
    DrawItemIconText(item, iconId, L"");
    return TRUE;
  }
  return DrawItemIconText(item, iconId, text);
}

BOOL DrawItemBitmapText(const DRAWITEMSTRUCT* item, HMODULE images, int imageId, int maskId, int frame,
                        const WCHAR* text, int frameHeight, int frameWidth) {
  if (item == nullptr) return FALSE;
  const RECT& r = item->rcItem;
  GdiObject image = LoadPicture(images, imageId);
  GdiObject mask = LoadPicture(images, maskId);
  if (image || mask) {
    MonoColours colours(item->hDC);
    MemoryDc work(CreateCompatibleDC(item->hDC));
    int x = r.left + BaseUnitX() / 2;
    int y = r.top + (ItemHeight(item) - frameHeight) / 2;
    // Frames are stacked downwards from 0: frame 2 of height 16 starts at row 32 of the strip.
    int sy = frame * frameHeight;
    // The mask goes first: AND keeps the background where it is white and blackens it where it is
    // black, and XOR then puts the image into the black part. Without a mask the image itself is
    // ANDed, so its white parts leave the background as it is.
    Blit(item->hDC, work.get(), mask.get(), x, y, frameHeight, frameHeight, 0, sy, frameWidth, frameHeight, SRCAND);
    Blit(item->hDC, work.get(), image.get(), x, y, frameHeight, frameHeight, 0, sy, frameWidth, frameHeight,
         mask ? SRCINVERT : SRCAND);
  }
  image.reset();
  mask.reset();
  // The text keeps its place even when no picture was loaded.
  return DrawTextBehindPicture(item, frameWidth, text);
}

BOOL DrawItemBitmapOverlayText(const DRAWITEMSTRUCT* item, HMODULE images, int imageId, int maskId, int frame,
                               const WCHAR* text, int overlayImageId, int overlayMaskId) {
  if (item == nullptr) return FALSE;
  const RECT& r = item->rcItem;
  int x = r.left + BaseUnitX() / 2;
  int y = r.top + (ItemHeight(item) - kOverlaySide) / 2;
  GdiObject image = LoadPicture(images, imageId);
  GdiObject mask = LoadPicture(images, maskId);
  // Both parts are needed here, unlike in DrawItemBitmapText; if either is missing, the overlay is
  // left out too and only the text is drawn.
  if (image && mask) {
    MemoryDc work(CreateCompatibleDC(item->hDC));
    int sy = frame * kOverlaySide;
    Blit(item->hDC, work.get(), mask.get(), x, y, kOverlaySide, kOverlaySide, 0, sy, kOverlaySide, kOverlaySide,
         SRCAND);
    Blit(item->hDC, work.get(), image.get(), x, y, kOverlaySide, kOverlaySide, 0, sy, kOverlaySide, kOverlaySide,
         SRCINVERT);
    const bool overlay = overlayImageId != 0 && overlayMaskId != 0;
    GdiObject overlayImage = overlay ? LoadPicture(images, overlayImageId) : GdiObject();
    GdiObject overlayMask = overlay ? LoadPicture(images, overlayMaskId) : GdiObject();
    if (overlayImage && overlayMask) {
      // The overlay goes over the finished picture at the same place, from the top of its bitmap:
      // `frame` does not apply to it.
      Blit(item->hDC, work.get(), overlayMask.get(), x, y, kOverlaySide, kOverlaySide, 0, 0, kOverlaySide, kOverlaySide,
           SRCAND);
      Blit(item->hDC, work.get(), overlayImage.get(), x, y, kOverlaySide, kOverlaySide, 0, 0, kOverlaySide,
           kOverlaySide, SRCINVERT);
    }
  }
  image.reset();
  mask.reset();
  return DrawTextBehindPicture(item, kOverlaySide, text);
}
