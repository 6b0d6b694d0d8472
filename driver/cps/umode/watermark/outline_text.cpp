// The watermark text drawn as outlines: the font looked up and sized, each
// glyph's outline turned by the watermark's angle, synthetic bold for faces
// without a bold design, one stamp or stamps tiled over the page, frames.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>

#include "cps/umode/spool/spool_text.h"
#include "common/fonts/font_lookup.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"
#include "common/stamps/angle_table.h"
#include "cps/umode/watermark/glyph_path.h"
#include "cps/umode/watermark/stamp_frames.h"
#include "common/stamps/watermark_geometry.h"
#include "cps/umode/watermark/watermark_draw.h"

namespace {

// Faces a watermark is drawn with when the machine lacks its own: the model's
// default face, then the common one.
constexpr const WCHAR* kWatermarkFallbackFaces[] = {L"DejaVu Sans", L"Arial"};

constexpr int kRegularWeight = 400;
constexpr int kBoldWeight = 700;

bool IsItalicStyle(int style) { return style == 2 || style == 4; }
bool IsBoldStyle(int style) { return style == 3 || style == 4; }

// A font selected into the device context for the life of this object.
class SelectedFont {
 public:
  SelectedFont(HDC hdc, const LOGFONTW& lf) : hdc_(hdc), font_(CreateFontIndirectW(&lf)) {
    if (font_) old_ = SelectObject(hdc_, font_.get());
  }
  ~SelectedFont() {
    if (old_ != nullptr && old_ != HGDI_ERROR) SelectObject(hdc_, old_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;
  bool ok() const { return font_ && old_ != nullptr && old_ != HGDI_ERROR; }

 private:
  HDC hdc_;
  GdiObject font_;
  HGDIOBJ old_ = nullptr;
};

// The font box of the outline metrics of `lf`; false when unreadable.
bool ReadFontBox(HDC hdc, const LOGFONTW& lf, RECT* box) {
  SelectedFont font(hdc, lf);
  if (!font.ok()) return false;
  const UINT size = GetOutlineTextMetricsW(hdc, 0, nullptr);
  if (size < sizeof(OUTLINETEXTMETRICW)) return false;
  auto* buffer = static_cast<OUTLINETEXTMETRICW*>(operator new(size, std::nothrow));
  if (buffer == nullptr) return false;
  const bool read = GetOutlineTextMetricsW(hdc, size, buffer) != 0;
  if (read) *box = buffer->otmrcFontBox;
  operator delete(buffer);
  return read;
}

// What every stamp of one text shares.
struct Stamp {
  const render::RenderJob& job;
  IPrintOemDriverPS* driver;
  HDC hdc;
  const WCHAR* text;
  WatermarkShape shape;
  int ascent;
  bool synthetic_bold;
};

// The text once from its start point (shifted by `dx`, `dy` before the
// turn), each glyph's origin turned about the turned start.
bool DrawString(const Stamp& s, IntPoint centre, int dx, int dy) {
  const IntPoint turned = WatermarkTextPoint(s.shape, centre, dx, s.ascent + dy);
  int pen = turned.x;
  for (const WCHAR* c = s.text; *c != L'\0'; ++c) {
    if (*c > L' ') {
      const IntPoint origin = RotateAbout({pen, turned.y}, turned, s.shape.angle);
      WriteGlyphOutline(s.job, s.driver, s.hdc, *c, origin.x, origin.y);
    }
    ABC abc;
    if (!GetCharABCWidthsW(s.hdc, *c, *c, &abc)) return false;
    pen += abc.abcA + static_cast<int>(abc.abcB) + abc.abcC;
  }
  return true;
}

// Copies of the text around the start point thicken the strokes: along x,
// along y, and along both diagonals, never at the start point itself.
bool DrawSyntheticBold(const Stamp& s, IntPoint centre) {
  const int n = s.ascent / 200;
  const int step = n != 0 ? 2 : 1;
  const int count = n != 0 ? n : 1;
  static constexpr int kDirections[4][2][2] = {
      {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}, {{-1, -1}, {1, 1}}, {{1, -1}, {-1, 1}}};
  for (const auto& pair : kDirections)
    for (int k = 1; k <= count; ++k)
      for (const auto& d : pair)
        if (!DrawString(s, centre, d[0] * k * step, d[1] * k * step)) return false;
  return true;
}

bool DrawStamp(const Stamp& s, IntPoint centre) {
  if (!(s.synthetic_bold ? DrawSyntheticBold(s, centre) : DrawString(s, centre, 0, 0))) return false;
  WriteFramePolyline(s.job, s.driver, s.shape.pen, WatermarkFramePoints(s.shape, centre));
  return true;
}

// The selected font's metrics and the text's extent; false when either
// cannot be had.
bool Measure(HDC hdc, const WCHAR* text, TEXTMETRICW* tm, SIZE* extent) {
  return GetTextMetricsW(hdc, tm) && GetTextExtentPoint32W(hdc, text, static_cast<int>(wcslen(text)), extent);
}

}  // namespace

int WriteOutlineText(const render::RenderJob& job, IPrintOemDriverPS* driver, HDC hdc, const OEMDEV& oem, int width,
                     int height) {
  const WMKINFO& w = oem.WmkInfo;
  if (!HasResolutions(oem)) return 0;
  // The record comes from an application's DEVMODE: its texts are ended
  // inside their fields whatever it holds.
  WCHAR text[std::size(WMKINFO{}.szWmkStr)];
  WCHAR face[std::size(WMKINFO{}.szFontName)];
  wcsncpy(text, w.szWmkStr, std::size(text) - 1);
  text[std::size(text) - 1] = L'\0';
  wcsncpy(face, w.szFontName, std::size(face) - 1);
  face[std::size(face) - 1] = L'\0';

  const BYTE italic = IsItalicStyle(w.nStyle) ? 1 : 0;
  LOGFONTW lf;
  WCHAR used[LF_FACESIZE] = {};
  if (!FindFontOrFallback(hdc, face, italic, kWatermarkFallbackFaces, std::size(kWatermarkFallbackFaces), &lf, used)) {
    Trace(L"watermark: no TrueType font to draw \"%ls\" with: the watermark is not printed", text);
    return 0;
  }
  if (wcsncmp(used, face, LF_FACESIZE) != 0)
    Trace(L"watermark: the face \"%ls\" is not installed; \"%ls\" is drawn with \"%ls\"", face, text, used);
  lf.lfWidth = 0;
  lf.lfHeight = -MulDiv(w.wSize, oem.nResoV, 72);
  lf.lfEscapement = lf.lfOrientation = NormalizeAngle(w.nAngle) * 10;
  lf.lfWeight = 0;
  lf.lfItalic = italic;

  bool synthetic_bold = false;
  if (IsBoldStyle(w.nStyle)) {
    RECT regular{};
    RECT bold{};
    const bool read = ReadFontBox(hdc, lf, &regular);
    lf.lfWeight = kBoldWeight;
    // Without a bold design GDI answers the bold request with the same box.
    if (!read || !ReadFontBox(hdc, lf, &bold) || EqualRect(&regular, &bold)) {
      lf.lfWeight = kRegularWeight;
      synthetic_bold = true;
    }
  }
  const int full_height = -lf.lfHeight;
  std::optional<SelectedFont> font;
  font.emplace(hdc, lf);
  TEXTMETRICW tm;
  SIZE extent;
  if (!font->ok() || !Measure(hdc, text, &tm, &extent)) return 0;
  WatermarkShape shape = ShapeWatermark(w, {extent.cx, tm.tmHeight});
  // A stamp larger than the page is drawn at the size that fits it, as the
  // preview shows it.
  const WatermarkArea area{width, height, oem.nResoH};
  const int fitted = FittedFontHeight(shape, area, full_height);
  if (fitted != full_height) {
    font.reset();
    lf.lfHeight = -fitted;
    font.emplace(hdc, lf);
    if (!font->ok() || !Measure(hdc, text, &tm, &extent)) return 0;
    shape = ShapeWatermark(w, {extent.cx, tm.tmHeight});
  }
  const Stamp stamp{job, driver, hdc, text, shape, tm.tmAscent, synthetic_bold};
  for (const IntPoint& centre : WatermarkCentres(w, shape, area))
    if (!DrawStamp(stamp, centre)) return 0;
  return 1;
}
