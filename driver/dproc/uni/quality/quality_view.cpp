/*
 * Paints the quality view off screen and copies it to the target in one step. DrawQualityView
 * picks the saved or current settings, and DrawQualityRecord builds the picture in layers:
 * background, frame, sample, label, two-colour mark and the frame again. The sample's palette is
 * handed back by DrawQualitySample because the final copy needs it too. Sample and label work out
 * the card's corner separately from the same centre, so their formulas must stay alike.
 */
#include "dproc/uni/quality/quality_view.h"

#include <cstdlib>

#include "common/features/option_tables.h"
#include "common/handles/handles.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/blit_executor.h"
#include "dproc/uni/sheet/views/gdi_objects.h"
#include "dproc/uni/sheet/views/paper_view_plan.h"
#include "dproc/uni/quality/quality_pictures.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "dproc/uni/sheet/views/view_services.h"

namespace {

void DrawDib(HDC dc, const RESOURCEDIB& dib, int x, int y, DWORD rop) {
  // A top-down bitmap has a negative biHeight, hence the absolute value; width and height are the
  // same for source and target, so nothing is scaled.
  int w = dib.header->biWidth, h = std::abs(dib.header->biHeight);
  StretchDIBits(dc, x, y, w, h, 0, 0, w, h, dib.bits, reinterpret_cast<const BITMAPINFO*>(dib.header), DIB_RGB_COLORS,
                rop);
}

// Selects and realises a palette for a scope (as background), then puts the old one back.
class RealizedPalette {
 public:
  // A null palette, or one that cannot be selected, leaves old_ null, and the destructor then has
  // nothing to undo.
  RealizedPalette(HDC dc, HPALETTE palette, BOOL background)
      : dc_(dc), old_(palette ? SelectPalette(dc, palette, background) : nullptr) {
    if (old_ != nullptr) RealizePalette(dc);
  }
  ~RealizedPalette() {
    if (old_ == nullptr) return;
    SelectPalette(dc_, old_, TRUE);
    RealizePalette(dc_);
  }
  // A copy would put the old palette back twice.
  RealizedPalette(const RealizedPalette&) = delete;
  RealizedPalette& operator=(const RealizedPalette&) = delete;

 private:
  HDC dc_;
  HPALETTE old_;
};

// The band of the sample card that carries its label, relative to the
// picture's top left corner.
constexpr RECT kLabelBand{10, 108, 134, 126};

// Writes the label in the band of the sample centred at (cx, cy): navy on a
// colour sample, black on a grey one, as the card's text lines were drawn.
void DrawQualityLabel(HDC dc, HMODULE imageModule, const OEMDEV& oem, int cx, int cy) {
  const std::wstring label = QualityViewLabel(oem);
  RESOURCEDIB image = FindResourceDib(imageModule, QualityPicture(oem).image);
  if (label.empty() || image.header == nullptr) return;
  // This is the same corner as in DrawQualitySample. With cx 100 and a picture 144 wide, x is 28
  // and the label band runs from 38 to 162.
  const int x = cx - image.header->biWidth / 2, y = cy - std::abs(image.header->biHeight) / 2;
  RECT band{x + kLabelBand.left, y + kLabelBand.top, x + kLabelBand.right, y + kLabelBand.bottom};
  const bool colour = oem.nColorMode == 0 || oem.nColorMode == 2;
  // Font, text colour and background mode are kept and put back below, so later drawing on this
  // context is not affected.
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  const COLORREF oldColour = SetTextColor(dc, colour ? RGB(0, 0, 128) : RGB(0, 0, 0));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &band,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);
}

}  // namespace

std::wstring QualityViewLabel(const OEMDEV& oem) {
  // The table ends at the row with an empty keyword.
  for (const OPTIONITEM144* row = g_opt_ColorSetting; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == oem.nColorMatch) return row->name;
  }
  return {};
}

HPALETTE DrawQualitySample(HDC dc, HMODULE imageModule, const OEMDEV& oem, int cx, int cy) {
  QUALITYPAIR pair = QualityPicture(oem);
  RESOURCEDIB image = FindResourceDib(imageModule, pair.image), mask = FindResourceDib(imageModule, pair.mask);
  // Both pictures must be found before anything is drawn; a lone mask or image would leave a wrong
  // sample.
  if (image.header == nullptr || mask.header == nullptr) return nullptr;
  int x = cx - image.header->biWidth / 2, y = cy - std::abs(image.header->biHeight) / 2;
  SetStretchBltMode(dc, COLORONCOLOR);
  {
    GdiObject maskPalette(CreateResourceDibPalette(mask.header, mask.size));
    {
      // The mask is combined by AND first, keeping the background where it is white and clearing
      // it where it is black; the image is then combined by XOR into the cleared part. The inner
      // scope puts the old palette back before maskPalette is destroyed.
      RealizedPalette selected(dc, static_cast<HPALETTE>(maskPalette.get()), TRUE);
      DrawDib(dc, mask, x, y, SRCAND);
    }
  }
  // This palette outlives the drawing because it is returned. If it is null, the image is still
  // drawn with the palette already selected.
  HPALETTE palette = CreateResourceDibPalette(image.header, image.size);
  {
    RealizedPalette selected(dc, palette, TRUE);
    DrawDib(dc, image, x, y, SRCINVERT);
  }
  return palette;
}

void DrawTwoColorMark(HDC dc, HMODULE imageModule, const RECT& item, const OEMDEV& oem) {
  if (oem.nColorMode != 2) return;
  POINT pair = TwoColorMarkPair(oem.nSelectTwoColors);
  // A first id of 0 means there is no mark for this choice of second colour.
  if (pair.x == 0) return;
  RESOURCEDIB reference = FindResourceDib(imageModule, TwoColorReferencePicture(oem.nColorMatch).image);
  // The mark is drawn even when the reference picture is missing; its height then counts as 0,
  // which moves the mark down.
  int refHeight = reference.header ? std::abs(reference.header->biHeight) : 0;
  POINT at = QualityTwoColorMarkOrigin(item, oem.nColorMatch, refHeight);
  ExecuteBlits(dc, imageModule, BlitList{BLIT{BlitOp::Masked, pair.x, pair.y, at.x, at.y, {}}}, nullptr);
}

void DrawQualityRecord(HDC dc, const RECT& item, const OEMDEV& oem, HMODULE imageModule) {
  int width = std::abs(item.right - item.left), height = std::abs(item.bottom - item.top);
  MemoryCanvas canvas(dc, width, height);
  if (!canvas.ok()) return;
  HDC mem = canvas.dc();
  FillRect(mem, &item, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawViewFrame(mem, item);
  // The owner lives until the function ends, after the palette has been used for the copy and
  // deselected from dc.
  GdiObject owned(DrawQualitySample(mem, imageModule, oem, item.left + width / 2, item.top + height / 2));
  auto palette = static_cast<HPALETTE>(owned.get());
  DrawQualityLabel(mem, imageModule, oem, item.left + width / 2, item.top + height / 2);
  DrawTwoColorMark(mem, imageModule, item, oem);
  // The frame is drawn again so that the sample, label or mark cannot cover it.
  DrawViewFrame(mem, item);
  HPALETTE old = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
  if (old != nullptr) RealizePalette(dc);
  // The copy starts at (0, 0) on both sides and spans only the item's width and height, so the
  // item's rectangle is expected to begin at (0, 0).
  BitBlt(dc, 0, 0, width, height, mem, 0, 0, SRCCOPY);
  if (old != nullptr) {
    // The old palette must go back before the owner deletes the one selected here.
    SelectPalette(dc, old, TRUE);
    RealizePalette(dc);
  }
}

void DrawQualityView(HDC dc, const RECT* item, PAGECONTEXT* context, BOOL useSaved) {
  if (dc == nullptr || item == nullptr) return;
  OEMDEV* oem = useSaved ? GetSavedOEMDev(context) : GetCurOEMDev(context);
  if (oem == nullptr) return;
  DrawQualityRecord(dc, *item, *oem, ViewServices().imageModule);
}
