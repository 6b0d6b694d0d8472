// DrawPrinterView and the logo pictures: composed off screen from the
// library's own bitmaps and copied to the target in one transfer.
#include <windows.h>

#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/picture/printer_view_state.h"

namespace {

// A bitmap of the library's resources, deleted when it goes.
class LoadedBitmap {
 public:
  // An id of 0 or less loads nothing and leaves get() null, which is how DrawBadges asks for no
  // card badge.
  explicit LoadedBitmap(int id) : bitmap_(id > 0 ? LoadBitmapW(DeviceLibrary().self, MAKEINTRESOURCEW(id)) : nullptr) {}
  HBITMAP get() const { return static_cast<HBITMAP>(bitmap_.get()); }
  // A missing bitmap measures 0 by 0, so the size of an absent card can go to PlaceBadges without
  // a test.
  SIZE size() const {
    BITMAP info{};
    if (!bitmap_ || GetObjectW(bitmap_.get(), sizeof info, &info) == 0) return {0, 0};
    return {info.bmWidth, info.bmHeight};
  }

 private:
  GdiObject bitmap_;
};

// Draws `bitmap` with its centre on (x, y) (halves truncated) with `rop`.
void DrawCentred(HDC target, HDC scratch, const LoadedBitmap& bitmap, int x, int y, DWORD rop) {
  // A picture that did not load is skipped, and the rest of the view is still drawn.
  if (bitmap.get() == nullptr) return;
  SIZE s = bitmap.size();
  HGDIOBJ old = SelectObject(scratch, bitmap.get());
  BitBlt(target, x - s.cx / 2, y - s.cy / 2, s.cx, s.cy, scratch, 0, 0, rop);
  // The scratch context must let go of the bitmap here: a bitmap cannot be deleted while it is
  // selected, and the next picture is drawn through the same context.
  SelectObject(scratch, old);
}

// The mask with SRCAND, then the picture with SRCINVERT; without a mask the
// picture alone with SRCAND.
void DrawMasked(HDC target, HDC scratch, int picture, int mask, int x, int y) {
  LoadedBitmap image(picture), cutout(mask);
  if (cutout.get() != nullptr) {
    // SRCAND clears the target to black where the mask is black and leaves it alone where the mask
    // is white. SRCINVERT then sets the picture into the black area, and black pixels of the
    // picture change nothing outside it. The order matters, because the XOR gives the true colours
    // only over black.
    DrawCentred(target, scratch, cutout, x, y, SRCAND);
    DrawCentred(target, scratch, image, x, y, SRCINVERT);
  } else {
    DrawCentred(target, scratch, image, x, y, SRCAND);
  }
}

void DrawBadges(HDC target, HDC scratch, const RECT& r, const PrinterViewState& s) {
  LoadedBitmap memory(MemoryBadge(s.memoryMB)), disk(HardDiskBadge(s.hardDisk));
  // Memory and hard disk badges are placed as one stack, so when either is missing no badge is
  // drawn at all.
  if (memory.get() == nullptr || disk.get() == nullptr) return;
  LoadedBitmap card(s.cardOption ? CardBadge(s.cardState) : 0);
  // False both when the option list has no card row and when the card bitmap fails to load; the
  // layout then closes the gap the card would have taken.
  bool withCard = card.get() != nullptr;
  BadgeLayout b = PlaceBadges(r, memory.size(), disk.size(), card.size(), withCard);
  DrawCentred(target, scratch, memory, b.x, b.memoryY, SRCAND);
  if (withCard) DrawCentred(target, scratch, card, b.x, b.cardY, SRCAND);
  DrawCentred(target, scratch, disk, b.x, b.diskY, SRCAND);
}

void ComposePrinterView(HDC target, HDC scratch, const RECT& r, const PRNVIEWINFO& view) {
  PrinterViewState s = DecodePrinterViewState(view.optionList, view.devOption);
  // The body and badges are combined with SRCAND, which shows their own colours only over white,
  // so the area has to be filled before anything is drawn.
  FillRect(target, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Halves are truncated: a left edge of 10 and a right edge of 111 give 10 + 101 / 2 = 60.
  int cx = r.left + std::abs(r.right - r.left) / 2;
  int cy = r.top + std::abs(r.bottom - r.top) / 2;
  DrawCentred(target, scratch, LoadedBitmap(BodyBitmap(s)), cx, cy, SRCAND);
  if (view.documentPage != 0) {
    // One byte more than the field and zeroed, so a tray name that fills the whole field still
    // ends in a terminator for the comparison.
    char tray[sizeof view.inTray + 1] = {};
    memcpy(tray, view.inTray, sizeof view.inTray);
    int picture = 0, mask = 0;
    if (InTrayHighlight(tray, &picture, &mask)) DrawMasked(target, scratch, picture, mask, cx, cy);
    // Both output tray highlights also need output tray 1 in the decoded options; a flag set
    // without it draws nothing.
    if (s.outTray1 && view.outTrayFlags[0] != 0) DrawMasked(target, scratch, 520, 521, cx, cy);
    if (s.outTray1 && view.outTrayFlags[1] != 0) DrawMasked(target, scratch, 522, 523, cx, cy);
  }
  DrawBadges(target, scratch, r, s);
}

}  // namespace

extern "C" int WINAPI DrawPrinterView(HDC dc, const RECT* area, const PRNVIEWINFO* view) {
  return Barrier("DrawPrinterView", 0, [&]() -> int {
    if (dc == nullptr || area == nullptr || view == nullptr) return 0;
    const RECT r = *area;
    // Two memory contexts are needed at once: this one holds each source bitmap in turn while the
    // other keeps the canvas selected.
    MemoryDc scratch(CreateCompatibleDC(dc));
    if (!scratch) return 0;
    MemoryDc memory(CreateCompatibleDC(dc));
    // The canvas is made compatible with the target, not with the memory context, which starts
    // with a monochrome bitmap and would give a monochrome canvas.
    GdiObject canvas(memory ? CreateCompatibleBitmap(dc, std::abs(r.right - r.left), std::abs(r.bottom - r.top))
                            : nullptr);
    // Without a canvas the same picture is composed straight on the target; only the single
    // transfer is lost.
    if (!canvas) {
      ComposePrinterView(dc, scratch.get(), r, *view);
    } else {
      HGDIOBJ old = SelectObject(memory.get(), canvas.get());
      // Shifts the origin so that the composing code can use the target's coordinates unchanged:
      // for an area starting at (20, 30), the point (20, 30) falls on canvas pixel (0, 0). The
      // copy below therefore reads from r.left, r.top as well.
      SetWindowOrgEx(memory.get(), r.left, r.top, nullptr);
      ComposePrinterView(memory.get(), scratch.get(), r, *view);
      BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory.get(), r.left, r.top, SRCCOPY);
      // The canvas has to leave the context before the reset, since a selected bitmap cannot be
      // deleted.
      SelectObject(memory.get(), old);
      canvas.reset();
    }
    return 1;
  });
}

// The model ships no logo picture (bitmaps 500 and 501): nothing is drawn
// or moved.
extern "C" int WINAPI DrawLogoImage(HDC dc, HWND page, const RECT*, int logoKind) {
  return Barrier("DrawLogoImage", 0, [&]() -> int {
    LoadedBitmap logo(500), mask(501);
    if (dc == nullptr || page == nullptr || logo.get() == nullptr || mask.get() == nullptr) return 0;
    if (logoKind == 6) {
      HWND moved = GetDlgItem(page, 1301), below = GetDlgItem(page, 1007);
      RECT client{}, anchor{};
      if (moved != nullptr && below != nullptr && GetClientRect(moved, &client) && GetWindowRect(below, &anchor)) {
        POINT left{0, 0};
        RECT current{};
        GetWindowRect(moved, &current);
        left.x = current.left;
        // Puts the control's bottom on the top edge of control 1007 and keeps its left edge: with
        // that edge at 300 and a client height of 40 the new top is 260. Both values are screen
        // coordinates, so they are converted to the page's before the move.
        left.y = anchor.top - client.bottom;
        ScreenToClient(page, &left);
        MoveWindow(moved, left.x, left.y, client.right, client.bottom, FALSE);
      }
    }
    HWND place = GetDlgItem(page, 1074);
    RECT box{};
    if (place == nullptr || !GetWindowRect(place, &box)) return 0;
    SIZE s = logo.size();
    // The logo's right edge lines up with the right of control 1074 and its bottom lies 8 pixels
    // above it. A box with right 400 and top 100 and a logo of 120 by 30 give (280, 62) on the
    // screen.
    POINT at{box.right - s.cx, box.top - s.cy - 8};
    ScreenToClient(page, &at);
    MemoryDc scratch(CreateCompatibleDC(dc));
    if (!scratch) return 0;
    HGDIOBJ old = SelectObject(scratch.get(), mask.get());
    // The mask works the other way round from DrawMasked: its white pixels turn the target white
    // and its black ones leave it, then SRCAND sets the logo into the white.
    BitBlt(dc, at.x, at.y, s.cx, s.cy, scratch.get(), 0, 0, SRCPAINT);
    SelectObject(scratch.get(), logo.get());
    BitBlt(dc, at.x, at.y, s.cx, s.cy, scratch.get(), 0, 0, SRCAND);
    SelectObject(scratch.get(), old);
    return 1;
  });
}

extern "C" int WINAPI DrawLogoVersionTab(HDC dc, HWND, int x, int y) {
  return Barrier("DrawLogoVersionTab", 0, [&]() -> int {
    LoadedBitmap picture(502), mask(503);
    if (dc == nullptr || picture.get() == nullptr) return 0;
    MemoryDc scratch(CreateCompatibleDC(dc));
    if (!scratch) return 0;
    // The mask is optional here, unlike in DrawLogoImage; without one the picture is copied as an
    // opaque rectangle over whatever lies beneath.
    if (mask.get() != nullptr) {
      DrawCentred(dc, scratch.get(), mask, x, y, SRCPAINT);
      DrawCentred(dc, scratch.get(), picture, x, y, SRCAND);
    } else {
      DrawCentred(dc, scratch.get(), picture, x, y, SRCCOPY);
    }
    return 1;
  });
}
