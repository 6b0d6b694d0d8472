// The watermark text drawn as outlines: the font looked up and sized, each
// glyph's outline turned by the watermark's angle, synthetic bold for faces
// without a bold design, one stamp or stamps tiled over the page, frames.
#include <algorithm>
#include <cstring>
#include <cwchar>

#include "cps/umode/spool/spool_text.h"
#include "common/fonts/font_lookup.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"
#include "common/stamps/angle_table.h"
#include "cps/umode/watermark/glyph_path.h"
#include "cps/umode/watermark/stamp_frames.h"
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
  int angle;
  int width, height, ascent, descent;
  int frame, pen;
  bool synthetic_bold;
};

// The text once, its start point `start` turned about the stamp centre.
bool DrawString(const Stamp& s, IntPoint start, IntPoint centre) {
  const IntPoint turned = RotateAbout(start, centre, s.angle);
  int pen = turned.x;
  for (const WCHAR* c = s.text; *c != L'\0'; ++c) {
    if (*c > L' ') {
      const IntPoint origin = RotateAbout({pen, turned.y}, turned, s.angle);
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
bool DrawSyntheticBold(const Stamp& s, IntPoint start, IntPoint centre) {
  const int n = s.ascent / 200;
  const int step = n != 0 ? 2 : 1;
  const int count = n != 0 ? n : 1;
  static constexpr int kDirections[4][2][2] = {
      {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}, {{-1, -1}, {1, 1}}, {{1, -1}, {-1, 1}}};
  for (const auto& pair : kDirections)
    for (int k = 1; k <= count; ++k)
      for (const auto& d : pair)
        if (!DrawString(s, {start.x + d[0] * k * step, start.y + d[1] * k * step}, centre)) return false;
  return true;
}

bool DrawStamp(const Stamp& s, IntPoint centre) {
  const IntPoint start{centre.x - s.width / 2, centre.y + s.height / 2 - s.descent};
  if (!(s.synthetic_bold ? DrawSyntheticBold(s, start, centre) : DrawString(s, start, centre))) return false;
  const FrameSize size{s.width, s.height, s.pen};
  if (s.frame == kEllipseFrame) WriteEllipseFrame(s.job, s.driver, size, centre, s.angle);
  if (s.frame == kRectangleFrame) WriteRectangleFrame(s.job, s.driver, size, centre, s.angle);
  return true;
}

// Stamps over the whole printable area, in tiles large enough for the
// turned text (and frame) with a margin of a sixth of an inch around it.
bool DrawTiles(const Stamp& s, const OEMDEV& oem, int area_width, int area_height) {
  const bool framed = s.frame == kEllipseFrame || s.frame == kRectangleFrame;
  const int u = framed ? static_cast<int>((s.width + s.pen / 2) * 0.75) : s.width / 2;
  const int t = framed ? static_cast<int>((s.height + s.pen / 2) * 0.75) : s.height / 2;
  const int half = std::max(u, t);
  const IntPoint origin{0, 0};
  const IntPoint corners[4] = {RotateAbout({-half, t}, origin, s.angle), RotateAbout({half, t}, origin, s.angle),
                               RotateAbout({half, -t}, origin, s.angle), RotateAbout({-half, -t}, origin, s.angle)};
  const int tw = std::max(std::abs(corners[0].x - corners[2].x), std::abs(corners[1].x - corners[3].x)) +
                 2 * static_cast<int>(oem.nResoH * 0.167 + 0.5);
  const int th = std::max(std::abs(corners[0].y - corners[2].y), std::abs(corners[1].y - corners[3].y)) +
                 2 * static_cast<int>(oem.nResoV * 0.167 + 0.5);
  if (tw <= 0 || th <= 0) return false;
  int r0 = (area_height / 2 + th - oem.WmkInfo.ptWmkPos.y * th / 100) % th;
  if (r0 > 0) r0 -= th;
  int c0 = (tw + oem.WmkInfo.ptWmkPos.x * tw / 100 + area_width / 2) % tw;
  if (c0 > 0) c0 -= tw;
  for (int y = r0; y - th / 2 < area_height; y += th)
    for (int x = c0; x - tw / 2 < area_width; x += tw)
      if (!DrawStamp(s, {x, y})) return false;
  return true;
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
  const int angle = NormalizeAngle(w.nAngle);
  lf.lfWidth = 0;
  lf.lfHeight = -MulDiv(w.wSize, oem.nResoV, 72);
  lf.lfEscapement = lf.lfOrientation = angle * 10;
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
  SelectedFont font(hdc, lf);
  if (!font.ok()) return 0;
  TEXTMETRICW tm;
  SIZE extent;
  const int length = static_cast<int>(wcslen(text));
  if (!GetTextMetricsW(hdc, &tm) || !GetTextExtentPoint32W(hdc, text, length, &extent)) return 0;

  const Stamp stamp{job,
                    driver,
                    hdc,
                    text,
                    angle,
                    extent.cx,
                    tm.tmHeight,
                    tm.tmAscent,
                    tm.tmDescent,
                    w.wFrame,
                    static_cast<int>(oem.nResoH * 0.00167 * w.wSize + 0.5),
                    synthetic_bold};
  if (w.bMultiStamp != 0) return DrawTiles(stamp, oem, width, height) ? 1 : 0;
  const IntPoint centre{width / 2 + w.ptWmkPos.x * (width / 2) / 100, height / 2 - (height / 2) * w.ptWmkPos.y / 100};
  return DrawStamp(stamp, centre) ? 1 : 0;
}
