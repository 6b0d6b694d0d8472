// One drawing step of a preview, as the geometry decides it: which bitmap of
// the image library goes where and how. The drawing code carries the steps out
// through GDI; the tests record them.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

enum class BlitOp {
  Tile,    // the image tiled over the area (x, y, clip), SRCCOPY
  Copy,    // the image, SRCCOPY
  And,     // the image, SRCAND
  Masked,  // the mask with SRCAND, then the image at the same place with SRCINVERT
  WatermarkText,  // marker: the watermark text is drawn here, between the layers
};

struct BLIT {
  BlitOp op;
  int image;
  int mask;  // Masked only
  int x;
  int y;
  RECT clip;  // Tile: the area covered; WatermarkText: the frame's cells
};

inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const BLIT& a, const BLIT& b) {
  return a.op == b.op && a.image == b.image && a.mask == b.mask && a.x == b.x && a.y == b.y && SameRect(a.clip, b.clip);
}

// Width and height of a bitmap of the image library; {0, 0} when it cannot be
// had, which makes its layer draw nothing.
using BitmapSizeFn = std::function<SIZE(int id)>;

using BlitList = std::vector<BLIT>;

inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }
// A bitmap that can be drawn: both sides above zero.
inline bool HasSize(SIZE s) { return s.cx > 0 && s.cy > 0; }

// A masked pair whose mask is the next id.
inline BLIT MaskedPair(int image, int x, int y) { return BLIT{BlitOp::Masked, image, image + 1, x, y, {}}; }
