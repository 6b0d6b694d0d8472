/*
 * Draws one preview by changing a private copy of a picture resource and combining it with a mask
 * on the button's DC. Both resources are found and the copy is made before the DC is touched, so a
 * failure leaves it unchanged. The tone curve runs before chroma, and the palette is created only
 * afterwards, because it must hold the adjusted colours. The scope objects then undo the DC
 * changes in reverse order: first the palette, then the saved state.
 */
#include "dproc/uni/quality/coladjust/preview/colour_adjust_preview.h"

#include "common/handles/handles.h"
#include "dproc/uni/quality/coladjust/preview/tone_curve.h"
#include "dproc/uni/quality/quality_pictures.h"
#include "dproc/uni/sheet/controls/control_helpers.h"

namespace {

// The DC's state saved for a scope and restored at its end.
class SavedDcState {
 public:
  explicit SavedDcState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~SavedDcState() {
    // SaveDC answers 0 on failure, and then there is no state to go back to.
    if (saved_ != 0) RestoreDC(dc_, saved_);
  }
  SavedDcState(const SavedDcState&) = delete;
  SavedDcState& operator=(const SavedDcState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// The copy's palette selected as a background palette and realised for a
// scope; the previous palette comes back at its end.
class SelectedPalette {
 public:
  SelectedPalette(HDC dc, const PreviewDib& dib)
      : dc_(dc), palette_(dib.colourCount() != 0 ? CreateDibPalette(dib.info()) : nullptr) {
    // A picture without a colour table gets no palette; old_ stays null and the destructor does
    // nothing.
    if (!palette_) return;
    old_ = SelectPalette(dc_, static_cast<HPALETTE>(palette_.get()), TRUE);
    RealizePalette(dc_);
  }
  ~SelectedPalette() {
    if (old_ == nullptr) return;
    SelectPalette(dc_, old_, TRUE);
    RealizePalette(dc_);
  }
  SelectedPalette(const SelectedPalette&) = delete;
  SelectedPalette& operator=(const SelectedPalette&) = delete;

 private:
  HDC dc_;
  GdiObject palette_;
  HPALETTE old_ = nullptr;
};

void DrawCentred(HDC dc, const RECT& item, const BITMAPINFO* info, const void* bits, DWORD rop) {
  const int w = info->bmiHeader.biWidth;
  // A negative height marks a top-down bitmap; only its size matters for centring.
  const int h = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
  const int cx = item.left + (item.right - item.left) / 2, cy = item.top + (item.bottom - item.top) / 2;
  StretchDIBits(dc, cx - w / 2, cy - h / 2, w, h, 0, 0, w, h, bits, info, DIB_RGB_COLORS, rop);
}

}  // namespace

void AdjustPreviewDib(PreviewDib& dib, int brightness, int contrast, int chroma, const HLSCONVERSION* hls) {
  const int b = ScaleAdjustment(brightness), c = ScaleAdjustment(contrast);
  // The median costs a pass over every pixel, so it is taken only for a contrast change. Without
  // one the curve ignores the median, and 128 has no effect.
  if (b != 0 || c != 0) ApplyToneCurve(dib, BuildToneCurve(c, b, c != 0 ? MedianLightness(dib) : 128));
  AdjustChroma(dib, ScaleAdjustment(chroma), hls);
}

void DrawColorAdjustPreview(const DRAWITEMSTRUCT& item, HMODULE images, PREVIEWPICTURE picture, int brightness,
                            int contrast, int chroma) {
  const RESOURCEDIB source = FindResourceDib(images, picture.picture);
  const RESOURCEDIB mask = FindResourceDib(images, picture.mask);
  if (source.header == nullptr || mask.header == nullptr || item.hDC == nullptr) return;
  PreviewDib copy;
  if (!copy.CopyFrom(source.header, source.size)) return;
  const SavedDcState state(item.hDC);
  const ShellHlsConversion hls;
  AdjustPreviewDib(copy, brightness, contrast, chroma, hls.get());
  const SelectedPalette palette(item.hDC, copy);
  SetStretchBltMode(item.hDC, COLORONCOLOR);
  // Where the mask is white the background stays, where it is black the
  // picture shows.
  DrawCentred(item.hDC, item.rcItem, copy.info(), copy.bits(), SRCINVERT);
  // The first pass left background XOR picture. White in the mask keeps that, so the last XOR
  // cancels the picture out; black clears it to 0, so the last XOR leaves the picture alone.
  DrawCentred(item.hDC, item.rcItem, reinterpret_cast<const BITMAPINFO*>(mask.header), mask.bits, SRCAND);
  DrawCentred(item.hDC, item.rcItem, copy.info(), copy.bits(), SRCINVERT);
}
