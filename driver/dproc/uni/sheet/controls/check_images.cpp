// Check-state image list.
#include "dproc/uni/sheet/controls/check_images.h"

#include <vector>

#include "common/handles/handles.h"

#include "common/resid/image_ids.h"

namespace {

constexpr int kImageSide = 15;
constexpr int kBands = 3;

// The bitmap's bits, in the layout CreateBitmap takes back.
struct BitmapBits {
  BITMAP info{};
  std::vector<BYTE> bits;
};

bool ReadBits(HBITMAP bitmap, BitmapBits* out) {
  // Fewer than three rows would give bands of height 0, so such a bitmap counts as unreadable.
  if (GetObjectW(bitmap, sizeof out->info, &out->info) == 0 || out->info.bmHeight < kBands) return false;
  out->bits.assign(static_cast<size_t>(out->info.bmWidthBytes) * out->info.bmHeight, 0);
  return GetBitmapBits(bitmap, static_cast<LONG>(out->bits.size()), out->bits.data()) > 0;
}

// Cuts one third out of the strip by offset alone, as the rows lie top to bottom in the bits. For
// a 15 x 45 mask of 1 bit per pixel a row takes 2 bytes and a band 15 rows, so band 2 starts at
// byte 2 * 15 * 2 = 60.
HBITMAP Band(const BitmapBits& strip, int band) {
  int height = strip.info.bmHeight / kBands;
  const BYTE* first = strip.bits.data() + static_cast<size_t>(strip.info.bmWidthBytes) * height * band;
  return CreateBitmap(strip.info.bmWidth, height, strip.info.bmPlanes, strip.info.bmBitsPixel, first);
}

}  // namespace

HIMAGELIST CreateCheckImageList(HMODULE imageModule) {
  HIMAGELIST list = ImageList_Create(kImageSide, kImageSide, ILC_MASK, kBands, 0);
  if (list == nullptr) return nullptr;
  GdiObject images(imageModule != nullptr ? LoadBitmapW(imageModule, MAKEINTRESOURCEW(IDB_CHECK_STATES)) : nullptr);
  GdiObject masks(imageModule != nullptr ? LoadBitmapW(imageModule, MAKEINTRESOURCEW(IDB_CHECK_STATES_MASK)) : nullptr);
  BitmapBits imageBits, maskBits;
  if (images && masks && ReadBits(static_cast<HBITMAP>(images.get()), &imageBits) &&
      ReadBits(static_cast<HBITMAP>(masks.get()), &maskBits)) {
    for (int band = 0; band < kBands; ++band) {
      GdiObject image(Band(imageBits, band));
      GdiObject mask(Band(maskBits, band));
      // ImageList_Add copies both bitmaps, so the list needs neither afterwards. It also appends:
      // the bands must be added in order, because a picture's index in the list is its band
      // number.
      if (image && mask) ImageList_Add(list, static_cast<HBITMAP>(image.get()), static_cast<HBITMAP>(mask.get()));
    }
  }
  return list;
}
