/*
 * Draws a sheet of paper with its watermark into a window's client area. The setters fill a
 * WMKPREVIEW with paper, text, font and colour; DrawWatermarkPreview then composes the picture in
 * a memory bitmap and copies it to the target in one go. Tenths of a millimetre give the page its
 * proportions, and points are the units the stamps are laid out in. Text, font and colour come
 * from the WMKPREVIEW but the stamps' shape and places from the settings' WmkInfo, so both must
 * describe the same watermark.
 */
#include "dproc/uni/marks/watermark/watermark_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <vector>

#include "common/handles/handles.h"
#include "common/settings/paper_geometry.h"
#include "common/stamps/angle_table.h"
#include "common/stamps/watermark_geometry.h"
#include "common/trace/barrier.h"

namespace {

// The name pointer doubles as the result flag: it becomes null once the family is found, and
// returning 0 ends the enumeration. The comparison is case-sensitive.
int CALLBACK KeepFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  return Barrier("KeepFamily", 0, [&]() -> int {
    auto* found = reinterpret_cast<std::pair<const WCHAR*, LOGFONTW>*>(data);
    if (lstrcmpW(font->lfFaceName, found->first) != 0) return 1;
    found->second = *font;
    found->first = nullptr;
    return 0;
  });
}

// (c / 2) + 125 for each component.
COLORREF Lightened(COLORREF c) {
  // The result lies between 125 and 252, so no component overflows its byte: 0 gives 125, and 255
  // gives 127 + 125 = 252.
  return RGB(GetRValue(c) / 2 + 125, GetGValue(c) / 2 + 125, GetBValue(c) / 2 + 125);
}

// One stamp centred at `centre`: the text from its turned top left corner
// (the font's escapement turns it), then its frame.
void DrawStamp(HDC dc, const WMKPREVIEW& p, const WatermarkShape& shape, IntPoint centre, COLORREF colour) {
  const IntPoint corner = WatermarkTextPoint(shape, centre, 0, 0);
  ExtTextOutW(dc, corner.x, corner.y, 0, nullptr, p.text, static_cast<UINT>(lstrlenW(p.text)), nullptr);
  const std::vector<IntPoint> frame = WatermarkFramePoints(shape, centre);
  if (frame.empty()) return;
  std::vector<POINT> points;
  for (const IntPoint& q : frame) points.push_back({q.x, q.y});
  GdiObject pen(CreatePen(PS_SOLID, shape.pen, colour));
  HGDIOBJ old = SelectObject(dc, pen.get());
  Polyline(dc, points.data(), static_cast<int>(points.size()));
  // The old pen must be back in the DC before `pen` goes out of scope, since a pen still selected
  // should not be deleted.
  SelectObject(dc, old);
}

// The picture copied 1:1 to a screen of 256 colours with a palette that
// holds the watermark's colours; nothing when the palette cannot be made.
void CopyThroughPalette(HDC target, const RECT& client, const BITMAPINFO& info, const void* bits, COLORREF colour) {
  PALETTEENTRY system[253] = {};
  GetSystemPaletteEntries(target, 0, 253, system);
  const std::array<PALETTEENTRY, 256> entries = PreviewPaletteEntries(system, colour);
  // LOGPALETTE already contains one entry, so only 255 more are added for the 256.
  std::vector<BYTE> block(sizeof(LOGPALETTE) + (entries.size() - 1) * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(entries.size());
  std::copy(entries.begin(), entries.end(), logical->palPalEntry);
  GdiObject palette(CreatePalette(logical));
  if (!palette) return;
  // The palette has to be selected and realized before the copy, because the bitmap's colours are
  // matched against the palette the target holds at that moment.
  HPALETTE old = SelectPalette(target, static_cast<HPALETTE>(palette.get()), FALSE);
  RealizePalette(target);
  const int mode = SetStretchBltMode(target, COLORONCOLOR);
  const int cw = client.right - client.left, ch = client.bottom - client.top;
  StretchDIBits(target, client.left, client.top, cw, ch, 0, 0, cw, ch, bits, &info, DIB_RGB_COLORS, SRCCOPY);
  SetStretchBltMode(target, mode);
  SelectPalette(target, old, TRUE);
  RealizePalette(target);
}

// The text measured with the preview's font at `height` points: false when
// the font or its metrics cannot be had.
bool MeasureAt(HDC dc, const WMKPREVIEW& p, LONG height, GdiObject* font, WatermarkText* text) {
  LOGFONTW lf = p.font;
  // A negative height asks GDI for the character height rather than the cell height. The caller's
  // mapping makes one unit a point, so 48 here is a 48-point font.
  lf.lfHeight = -height;
  GdiObject made(CreateFontIndirectW(&lf));
  if (!made) return false;
  HGDIOBJ old = SelectObject(dc, made.get());
  SIZE extent{};
  TEXTMETRICW metrics{};
  const bool measured = GetTextExtentPoint32W(dc, p.text, lstrlenW(p.text), &extent) && GetTextMetricsW(dc, &metrics);
  // The font is taken out of the DC before either return. The outputs are written only when both
  // measurements succeeded.
  SelectObject(dc, old);
  if (!measured) return false;
  *font = std::move(made);
  *text = {extent.cx, metrics.tmHeight};
  return true;
}

// The stamps on the printable part of the paper, laid out as the printed
// page lays them out, in points.
void DrawWatermark(HDC dc, const WMKPREVIEW& p, const OEMDEV& oem) {
  const WMKINFO& w = oem.WmkInfo;
  const RECT& printable = p.printablePoints;
  const WatermarkArea area{printable.right - printable.left, printable.bottom - printable.top, 72};
  // SetWatermarkPreview stores the height as a positive number and MeasureAt negates it, so the
  // sign is dropped here.
  const LONG full = std::abs(p.font.lfHeight);
  GdiObject font;
  WatermarkText text{};
  if (full == 0 || !MeasureAt(dc, p, full, &font, &text)) return;
  WatermarkShape shape = ShapeWatermark(w, text);
  const LONG fitted = FittedFontHeight(shape, area, full);
  // A font reduced to fit has its own extent and metrics, so the text is measured again and the
  // shape rebuilt from the new values.
  if (fitted != full) {
    if (!MeasureAt(dc, p, fitted, &font, &text)) return;
    shape = ShapeWatermark(w, text);
  }
  HGDIOBJ oldFont = SelectObject(dc, font.get());
  const COLORREF colour = PreviewTextColour(p.colour, w.bBkGrnd != 0, oem.nColorMode == 1);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  // The centres count from the corner of the printable part, so its left and top are added to
  // place them on the paper.
  for (const IntPoint& c : WatermarkCentres(w, shape, area))
    DrawStamp(dc, p, shape, {printable.left + c.x, printable.top + c.y}, colour);
  SelectObject(dc, oldFont);
}

void DrawOverlayMarks(HDC dc, const RECT& page, bool grey) {
  GdiObject pen(CreatePen(PS_SOLID, 1, grey ? RGB(128, 128, 128) : RGB(0, 0, 0)));
  HGDIOBJ old = SelectObject(dc, pen.get());
  // The lowest bit of `corner` picks left or right, the next one top or bottom. Both arms point
  // into the page: with right 200 and bottom 300, corner 3 sits at (195, 292) and reaches to (183,
  // 292) and (195, 280).
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner % 2 == 1, bottom = corner >= 2;
    const int x = right ? page.right - 5 : page.left + 5;
    const int y = bottom ? page.bottom - 8 : page.top + 8;
    const int dx = right ? -12 : 12, dy = bottom ? -12 : 12;
    POINT arm[3] = {{x + dx, y}, {x, y}, {x, y + dy}};
    Polyline(dc, arm, 3);
  }
  SelectObject(dc, old);
}

}  // namespace

void SetPreviewPaper(WMKPREVIEW* p, int32_t width, int32_t length, bool portrait, const int32_t* margins) {
  if (p == nullptr) return;
  if (!portrait) std::swap(width, length);
  p->paperTenthMm = {0, 0, width, length};
  // Adding 127, half of 254, rounds to the nearest hundredth of an inch, while the step to points
  // cuts off. An upright sheet of 2100 by 2970 becomes 827 by 1169 hundredths and 595 by 841
  // points.
  const int32_t wIn = (width * 100 + 127) / 254, lIn = (length * 100 + 127) / 254;
  p->paperHundredthInch = {0, 0, wIn, lIn};
  p->paperPoints = {0, 0, wIn * 72 / 100, lIn * 72 / 100};
  // The margins in points as the printed page takes them, and placed as its
  // matrix places the printable part: upright from the left and the bottom
  // margin, landscape (the paper's left edge at the top) from the top and
  // the left margin.
  int32_t m[4] = {};
  // Both steps round to nearest: a margin of 50 tenths of a millimetre is 20 hundredths of an
  // inch, then 14 points. Without margins all four stay 0 and the whole paper is printable.
  for (int i = 0; margins != nullptr && i < 4; ++i) m[i] = ((margins[i] * 100 + 127) / 254 * 72 + 50) / 100;
  // The margins run left, bottom, right, top of the upright sheet. Turned to landscape, its left
  // edge lies on top and its bottom edge on the left.
  const int32_t left = portrait ? m[0] : m[1], top = portrait ? m[3] : m[0];
  const int32_t across = portrait ? m[0] + m[2] : m[1] + m[3], down = portrait ? m[1] + m[3] : m[0] + m[2];
  p->printablePoints = {left, top, left + p->paperPoints.right - across, top + p->paperPoints.bottom - down};
}

bool SetPreviewFromSettings(WMKPREVIEW* p, const DEVDESC& desc, const OEMDEV& oem) {
  OEMSIZE32 paper{};
  int32_t margins[4] = {};
  // On failure the preview keeps what it held before.
  if (p == nullptr || !GetPaperImageableArea(desc, oem, oem.nPaperSize, false, &paper, margins)) return false;
  SetPreviewPaper(p, paper.cx, paper.cy, oem.nOrientation == 1, margins);
  SetWatermarkPreview(p, oem.WmkInfo);
  return true;
}

LOGFONTW GetFaceLogFont(const WCHAR* face) {
  std::pair<const WCHAR*, LOGFONTW> found{face, LOGFONTW{}};
  if (MemoryDc display{CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)}) {
    if (face != nullptr) EnumFontFamiliesW(display.get(), nullptr, &KeepFamily, reinterpret_cast<LPARAM>(&found));
  }
  // A name still standing in `found.first` means that no family matched, and the default GUI font
  // is described instead.
  if (found.first == nullptr) return found.second;
  LOGFONTW gui{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
  return gui;
}

void SetPreviewFontStyle(WMKPREVIEW* p, int style) {
  // Styles are 1 regular, 2 italic, 3 bold and 4 bold italic; any other value leaves the font as
  // it is.
  if (p == nullptr || style < 1 || style > 4) return;
  p->font.lfWeight = style >= 3 ? FW_BOLD : FW_NORMAL;
  p->font.lfItalic = (style == 2 || style == 4) ? 1 : 0;
}

void SetWatermarkPreview(WMKPREVIEW* p, const WMKINFO& w) {
  if (p == nullptr) return;
  lstrcpynW(p->text, w.szWmkStr, std::size(p->text));
  // This replaces the whole LOGFONT, so every other font field has to be set after it. The face
  // name is written again because the fallback font carries a different one.
  p->font = GetFaceLogFont(w.szFontName);
  p->font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  lstrcpynW(p->font.lfFaceName, w.szFontName, std::size(p->font.lfFaceName));
  if (lstrcmpW(p->font.lfFaceName, L"Courier") == 0) lstrcpynW(p->font.lfFaceName, L"Courier New", 32);
  SetPreviewFontStyle(p, w.nStyle);
  p->font.lfHeight = static_cast<LONG>(w.wSize);
  p->font.lfWidth = 0;
  // GDI counts the escapement in tenths of a degree, so 45 degrees become 450.
  p->font.lfEscapement = w.nAngle * 10;
  p->colour = static_cast<COLORREF>(w.crColor);
  p->position = {w.ptWmkPos.x, w.ptWmkPos.y};
  p->frame = w.wFrame;
}

RECT LayoutPreviewPage(int cw, int ch, int w0, int h0) {
  if (w0 <= 0 || h0 <= 0) return RECT{0, 0, 0, 0};
  // The longer side of the paper is fitted to 80 percent of the client area's matching side, and
  // the page is centred. Paper of 1000 by 2000 in an area of 200 by 250 gets the scale 200 / 2000
  // and becomes 100 by 200, at left 50 and top 25.
  const float scale = w0 < h0 ? static_cast<float>(ch * 8 / 10) / static_cast<float>(h0)
                              : static_cast<float>(cw * 8 / 10) / static_cast<float>(w0);
  const int w = static_cast<int>(static_cast<float>(w0) * scale);
  const int h = static_cast<int>(static_cast<float>(h0) * scale);
  const int left = (cw - w) / 2, top = (ch - h) / 2;
  return RECT{left, top, left + w, top + h};
}

COLORREF PreviewTextColour(COLORREF c, bool transparent, bool monochrome) {
  COLORREF colour = transparent ? Lightened(c) : (c & 0x00FFFFFF);
  if (monochrome) {
    // The weights add up to 100, so white stays 255. Pure red gives 7650 / 100 = 76; lightened
    // first to (252, 125, 125), it gives 163.
    const int grey = (30 * GetRValue(colour) + 59 * GetGValue(colour) + 11 * GetBValue(colour)) / 100;
    colour = RGB(grey, grey, grey);
  }
  return colour;
}

std::array<PALETTEENTRY, 256> PreviewPaletteEntries(const PALETTEENTRY (&system)[253], COLORREF colour) {
  std::array<PALETTEENTRY, 256> entries{};
  std::copy(std::begin(system), std::end(system), entries.begin());
  const COLORREF light = Lightened(colour);
  // The last three slots follow the 253 system colours: white for the paper, the watermark's
  // colour and its lightened form.
  entries[253] = {255, 255, 255, 0};
  entries[254] = {GetRValue(colour), GetGValue(colour), GetBValue(colour), 0};
  entries[255] = {GetRValue(light), GetGValue(light), GetBValue(light), 0};
  return entries;
}

void DrawWatermarkPreview(WMKPREVIEW* p, HDC target, const RECT& client, const OEMDEV& oem, PreviewCopy copy) {
  if (p == nullptr || target == nullptr) return;
  const int cw = client.right - client.left, ch = client.bottom - client.top;
  if (cw <= 0 || ch <= 0) return;
  p->page = LayoutPreviewPage(cw, ch, p->paperTenthMm.right, p->paperTenthMm.bottom);
  MemoryDc memory(CreateCompatibleDC(target));
  BITMAPINFO info{};
  // The negative height makes the rows run from the top down, so the first row in memory is the
  // top of the picture.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), cw, -ch, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  GdiObject bitmap(CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !bitmap) return;
  HGDIOBJ oldBitmap = SelectObject(memory.get(), bitmap.get());
  RECT all{0, 0, cw, ch};
  FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawEdge(memory.get(), &all, EDGE_SUNKEN, BF_RECT);
  // The saved state covers the pen, brush, mapping and clipping set below. It must be restored
  // before the copy, which addresses the bitmap in pixels and needs all of it.
  const int saved = SaveDC(memory.get());
  SelectObject(memory.get(), GetStockObject(BLACK_PEN));
  SelectObject(memory.get(), GetStockObject(WHITE_BRUSH));
  Rectangle(memory.get(), p->page.left, p->page.top, p->page.right, p->page.bottom);
  if (oem.bOverlay != 0) DrawOverlayMarks(memory.get(), p->page, oem.nColorMode == 1);
  const int pageW = p->page.right - p->page.left, pageH = p->page.bottom - p->page.top;
  if (pageW > 0 && pageH > 0 && p->paperPoints.right > 0 && p->paperPoints.bottom > 0) {
    // The extents take effect only in a mapping mode that allows them, so the mode is set first.
    // From here on the units are points with the origin at the page's corner; the overlay marks
    // above were drawn in pixels.
    SetMapMode(memory.get(), MM_ANISOTROPIC);
    SetWindowExtEx(memory.get(), p->paperPoints.right, p->paperPoints.bottom, nullptr);
    SetViewportExtEx(memory.get(), pageW, pageH, nullptr);
    SetViewportOrgEx(memory.get(), p->page.left, p->page.top, nullptr);
    // What the printer cannot print the preview does not show either.
    const RECT& clip = p->printablePoints;
    IntersectClipRect(memory.get(), clip.left, clip.top, clip.right, clip.bottom);
    DrawWatermark(memory.get(), *p, oem);
  }
  RestoreDC(memory.get(), saved);
  if (copy == PreviewCopy::ByScreen)
    copy = GetDeviceCaps(target, BITSPIXEL) == 8 ? PreviewCopy::Paletted : PreviewCopy::Direct;
  if (copy == PreviewCopy::Direct) {
    BitBlt(target, client.left, client.top, cw, ch, memory.get(), 0, 0, SRCCOPY);
  } else {
    GdiFlush();  // the section's bits are read directly
    CopyThroughPalette(target, client, info, bits, p->colour);
  }
  // `bitmap` is destroyed before `memory`, being declared after it, and GDI does not delete a
  // bitmap that is still selected into a DC.
  SelectObject(memory.get(), oldBitmap);
}
