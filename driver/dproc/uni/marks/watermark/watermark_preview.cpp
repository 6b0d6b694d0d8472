#include "dproc/uni/marks/watermark/watermark_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <vector>

#include "common/handles/handles.h"
#include "common/stamps/angle_table.h"
#include "common/trace/barrier.h"

namespace {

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
  return RGB(GetRValue(c) / 2 + 125, GetGValue(c) / 2 + 125, GetBValue(c) / 2 + 125);
}

void DrawStamp(HDC dc, const WMKPREVIEW& p, const WMKINFO& w, int x, int y, int cx, int height, COLORREF colour) {
  const int64_t cosA = CosFactor(w.nAngle);
  const int64_t sinA = SinFactor(w.nAngle);
  const int64_t half = cx / 2, hh = height / 2;
  const int tx = static_cast<int>(x - (hh * sinA + half * cosA) / 10000);
  const int ty = static_cast<int>(y + (half * sinA - hh * cosA) / 10000);
  ExtTextOutW(dc, tx, ty, 0, nullptr, p.text, static_cast<UINT>(lstrlenW(p.text)), nullptr);
  if (w.wFrame != 2 && w.wFrame != 3) return;
  const int rx = std::max(static_cast<int>(0.65 * cx), static_cast<int>(0.65 * height));
  const int ry = static_cast<int>(0.65 * height);
  std::vector<POINT> points;
  auto turned = [&](int64_t u, int64_t v) {
    points.push_back({static_cast<LONG>(x + (cosA * u + sinA * v) / 10000),
                      static_cast<LONG>(y + (cosA * v - sinA * u) / 10000)});
  };
  int penWidth = 10;
  if (w.wFrame == 2) {
    for (int i = 0; i <= 360; ++i) turned(rx * CosFactor(i) / 10000, ry * SinFactor(i) / 10000);
  } else {
    penWidth = std::abs(height) / 16;
    for (auto [u, v] : {std::pair{-rx, ry}, {rx, ry}, {rx, -ry}, {-rx, -ry}, {-rx, ry}}) turned(u, v);
  }
  GdiObject pen(CreatePen(PS_SOLID, penWidth, colour));
  HGDIOBJ old = SelectObject(dc, pen.get());
  Polyline(dc, points.data(), static_cast<int>(points.size()));
  SelectObject(dc, old);
}

// The picture copied 1:1 to a screen of 256 colours with a palette that
// holds the watermark's colours; nothing when the palette cannot be made.
void CopyThroughPalette(HDC target, const RECT& client, const BITMAPINFO& info, const void* bits, COLORREF colour) {
  PALETTEENTRY system[253] = {};
  GetSystemPaletteEntries(target, 0, 253, system);
  const std::array<PALETTEENTRY, 256> entries = PreviewPaletteEntries(system, colour);
  std::vector<BYTE> block(sizeof(LOGPALETTE) + (entries.size() - 1) * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(entries.size());
  std::copy(entries.begin(), entries.end(), logical->palPalEntry);
  GdiObject palette(CreatePalette(logical));
  if (!palette) return;
  HPALETTE old = SelectPalette(target, static_cast<HPALETTE>(palette.get()), FALSE);
  RealizePalette(target);
  const int mode = SetStretchBltMode(target, COLORONCOLOR);
  const int cw = client.right - client.left, ch = client.bottom - client.top;
  StretchDIBits(target, client.left, client.top, cw, ch, 0, 0, cw, ch, bits, &info, DIB_RGB_COLORS, SRCCOPY);
  SetStretchBltMode(target, mode);
  SelectPalette(target, old, TRUE);
  RealizePalette(target);
}

void DrawWatermark(HDC dc, const WMKPREVIEW& p, const OEMDEV& oem) {
  const WMKINFO& w = oem.WmkInfo;
  LOGFONTW lf = p.font;
  lf.lfHeight = -std::abs(lf.lfHeight);
  GdiObject font(CreateFontIndirectW(&lf));
  if (!font) return;
  HGDIOBJ oldFont = SelectObject(dc, font.get());
  const COLORREF colour = PreviewTextColour(p.colour, w.bBkGrnd != 0, oem.nColorMode == 1);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  SIZE extent{};
  TEXTMETRICW metrics{};
  const int length = lstrlenW(p.text);
  if (GetTextExtentPoint32W(dc, p.text, length, &extent) && GetTextMetricsW(dc, &metrics)) {
    const int pw = p.paperPoints.right, pl = p.paperPoints.bottom;
    if (w.bMultiStamp != 0) {
      const bool framed = w.wFrame == 2 || w.wFrame == 3;
      const int m = framed ? static_cast<int>((metrics.tmHeight + w.wSize / 2) * 0.65) : metrics.tmHeight / 2;
      const int l = framed ? static_cast<int>((extent.cx + w.wSize / 2) * 0.65) : extent.cx / 2;
      for (POINT c : PreviewTileCentres(pw, pl, w.ptWmkPos.x, w.ptWmkPos.y, l, m, w.nAngle))
        DrawStamp(dc, p, w, c.x, c.y, extent.cx, metrics.tmHeight, colour);
    } else {
      DrawStamp(dc, p, w, pw / 2 + (pw / 2) * w.ptWmkPos.x / 100, pl / 2 - (pl / 2) * w.ptWmkPos.y / 100, extent.cx,
                metrics.tmHeight, colour);
    }
  }
  SelectObject(dc, oldFont);
}

void DrawOverlayMarks(HDC dc, const RECT& page, bool grey) {
  GdiObject pen(CreatePen(PS_SOLID, 1, grey ? RGB(128, 128, 128) : RGB(0, 0, 0)));
  HGDIOBJ old = SelectObject(dc, pen.get());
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

void SetPreviewPaper(WMKPREVIEW* p, int32_t width, int32_t length, bool portrait) {
  if (p == nullptr) return;
  if (!portrait) std::swap(width, length);
  p->paperTenthMm = {0, 0, width, length};
  const int32_t wIn = (width * 100 + 127) / 254, lIn = (length * 100 + 127) / 254;
  p->paperHundredthInch = {0, 0, wIn, lIn};
  p->paperPoints = {0, 0, wIn * 72 / 100, lIn * 72 / 100};
}

LOGFONTW GetFaceLogFont(const WCHAR* face) {
  std::pair<const WCHAR*, LOGFONTW> found{face, LOGFONTW{}};
  if (MemoryDc display{CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)}) {
    if (face != nullptr) EnumFontFamiliesW(display.get(), nullptr, &KeepFamily, reinterpret_cast<LPARAM>(&found));
  }
  if (found.first == nullptr) return found.second;
  LOGFONTW gui{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
  return gui;
}

void SetPreviewFontStyle(WMKPREVIEW* p, int style) {
  if (p == nullptr || style < 1 || style > 4) return;
  p->font.lfWeight = style >= 3 ? FW_BOLD : FW_NORMAL;
  p->font.lfItalic = (style == 2 || style == 4) ? 1 : 0;
}

void SetWatermarkPreview(WMKPREVIEW* p, const WMKINFO& w) {
  if (p == nullptr) return;
  lstrcpynW(p->text, w.szWmkStr, std::size(p->text));
  p->font = GetFaceLogFont(w.szFontName);
  p->font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  lstrcpynW(p->font.lfFaceName, w.szFontName, std::size(p->font.lfFaceName));
  if (lstrcmpW(p->font.lfFaceName, L"Courier") == 0) lstrcpynW(p->font.lfFaceName, L"Courier New", 32);
  SetPreviewFontStyle(p, w.nStyle);
  p->font.lfHeight = static_cast<LONG>(w.wSize);
  p->font.lfWidth = 0;
  p->font.lfEscapement = w.nAngle * 10;
  p->colour = static_cast<COLORREF>(w.crColor);
  p->position = {w.ptWmkPos.x, w.ptWmkPos.y};
  p->frame = w.wFrame;
}

RECT LayoutPreviewPage(int cw, int ch, int w0, int h0) {
  if (w0 <= 0 || h0 <= 0) return RECT{0, 0, 0, 0};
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
    const int grey = (30 * GetRValue(colour) + 59 * GetGValue(colour) + 11 * GetBValue(colour)) / 100;
    colour = RGB(grey, grey, grey);
  }
  return colour;
}

std::vector<POINT> PreviewTileCentres(int paperW, int paperL, int px, int py, int l, int m, int angle) {
  const int M = std::max(l, m);
  IntPoint corners[4];
  const IntPoint raw[4] = {{-M, m}, {M, m}, {M, -m}, {-M, -m}};
  for (int i = 0; i < 4; ++i) corners[i] = RotateAbout(raw[i], IntPoint{0, 0}, angle);
  const int H = std::max(std::abs(corners[0].x - corners[2].x), std::abs(corners[1].x - corners[3].x)) + 20;
  const int E = std::max(std::abs(corners[0].y - corners[2].y), std::abs(corners[1].y - corners[3].y)) + 20;
  std::vector<POINT> centres;
  int F = (paperL / 2 + E - py * E / 100) % E;
  if (F > 0) F -= E;
  int G = F - E / 2;
  if (G >= paperL) return centres;
  const int X0 = (paperW / 2 + px * H / 100 + H) % H;
  const int rowStart = X0 <= 0 ? X0 : X0 - H;
  for (; G < paperL; F += E, G += E) {
    for (int I = rowStart, J = rowStart - H / 2; J < paperW; I += H, J += H) centres.push_back({I, F});
  }
  return centres;
}

std::array<PALETTEENTRY, 256> PreviewPaletteEntries(const PALETTEENTRY (&system)[253], COLORREF colour) {
  std::array<PALETTEENTRY, 256> entries{};
  std::copy(std::begin(system), std::end(system), entries.begin());
  const COLORREF light = Lightened(colour);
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
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), cw, -ch, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  GdiObject bitmap(CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !bitmap) return;
  HGDIOBJ oldBitmap = SelectObject(memory.get(), bitmap.get());
  RECT all{0, 0, cw, ch};
  FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawEdge(memory.get(), &all, EDGE_SUNKEN, BF_RECT);
  const int saved = SaveDC(memory.get());
  SelectObject(memory.get(), GetStockObject(BLACK_PEN));
  SelectObject(memory.get(), GetStockObject(WHITE_BRUSH));
  Rectangle(memory.get(), p->page.left, p->page.top, p->page.right, p->page.bottom);
  if (oem.bOverlay != 0) DrawOverlayMarks(memory.get(), p->page, oem.nColorMode == 1);
  const int pageW = p->page.right - p->page.left, pageH = p->page.bottom - p->page.top;
  if (pageW > 0 && pageH > 0 && p->paperPoints.right > 0 && p->paperPoints.bottom > 0) {
    SetMapMode(memory.get(), MM_ANISOTROPIC);
    SetWindowExtEx(memory.get(), p->paperPoints.right, p->paperPoints.bottom, nullptr);
    SetViewportExtEx(memory.get(), pageW, pageH, nullptr);
    SetViewportOrgEx(memory.get(), p->page.left, p->page.top, nullptr);
    IntersectClipRect(memory.get(), 10, 10, p->paperPoints.right - 10, p->paperPoints.bottom - 10);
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
  SelectObject(memory.get(), oldBitmap);
}
