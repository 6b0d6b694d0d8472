#include "dproc/uni/marks/watermark/resolution_fit.h"

#include <vector>

#include "common/fonts/font_lookup.h"
#include "common/handles/handles.h"
#include "common/oemdev/oemdev_text.h"
#include "dproc/uni/sheet/controls/message_text.h"

namespace {

constexpr size_t kMessageChars = 289;

// The font box (otmrcFontBox) of the font `lf` makes on the context; false
// when the font cannot be made or has no outline metrics.
bool ReadFontBox(HDC dc, const LOGFONTW& lf, RECT* box) {
  GdiObject font(CreateFontIndirectW(&lf));
  if (!font) return false;
  HGDIOBJ old = SelectObject(dc, font.get());
  const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
  std::vector<BYTE> buffer(size >= sizeof(OUTLINETEXTMETRICW) ? size : 0);
  auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
  const bool read = !buffer.empty() && GetOutlineTextMetricsW(dc, size, metrics) != 0;
  if (read) *box = metrics->otmrcFontBox;
  SelectObject(dc, old);
  return read;
}

}  // namespace

int BoldFitWeight(const RECT* asFound, const RECT* atBold) {
  if (asFound == nullptr || atBold == nullptr) return FW_NORMAL;
  return EqualRect(asFound, atBold) ? FW_NORMAL : FW_BOLD;
}

std::vector<RESOLUTIONFIT> FitWatermarkSizes(const RESOLUTIONROW* rows, int wantedSize, const MeasureAt& measure) {
  std::vector<RESOLUTIONFIT> fits;
  for (size_t i = 0; rows != nullptr && rows[i].head.keyword[0] != '\0' && i < kFitResolutions; ++i) {
    const int ydpi = rows[i].yDpi;
    int size = wantedSize < 1 ? 1 : wantedSize;
    // Down one point at a time, never below 1: a font of size 0 takes the
    // system's default height and measures whatever the text.
    while (size > 1 && !measure(size, ydpi)) --size;
    fits.push_back({rows[i].name, ydpi, size});
  }
  return fits;
}

std::vector<RESOLUTIONFIT> FitWatermarkSizesOnScreen(const RESOLUTIONROW* rows, const WMKINFO& w) {
  const WindowDc screenDc(nullptr);
  if (!screenDc) return {};
  HDC screen = screenDc.get();
  const bool italic = w.nStyle == 2 || w.nStyle == 4;
  const bool bold = w.nStyle == 3 || w.nStyle == 4;
  LOGFONTW base{};
  if (!FindFontByFaceName(screen, w.szFontName, italic ? 1 : 0, &base)) return {};
  WCHAR text[FieldUnits(&WMKINFO::szWmkStr)];
  lstrcpynW(text, w.szWmkStr, FieldUnits(&WMKINFO::szWmkStr));
  const int length = lstrlenW(text);
  bool failed = false;
  const MeasureAt measure = [&](int size, int ydpi) {
    LOGFONTW lf = base;
    lf.lfHeight = -MulDiv(size, ydpi, 72);
    lf.lfEscapement = lf.lfOrientation = w.nAngle * 10;
    if (bold) {
      // Bold only where the face has a bold design: the box of the font as
      // found against the box at weight 700.
      RECT found{}, heavy{};
      const bool foundRead = ReadFontBox(screen, lf, &found);
      LOGFONTW weighted = lf;
      weighted.lfWeight = FW_BOLD;
      const bool heavyRead = ReadFontBox(screen, weighted, &heavy);
      lf.lfWeight = BoldFitWeight(foundRead ? &found : nullptr, heavyRead ? &heavy : nullptr);
    }
    GdiObject font(CreateFontIndirectW(&lf));
    if (!font) {
      failed = true;
      return true;  // ends the search at this size; the caller sees the failure
    }
    HGDIOBJ old = SelectObject(screen, font.get());
    // Measured on the baseline, as the text is printed.
    const UINT align = GetTextAlign(screen);
    SetTextAlign(screen, (align & ~static_cast<UINT>(TA_CENTER)) | TA_BASELINE);
    TEXTMETRICW metrics{};
    SIZE extent{};
    const bool measured = GetTextMetricsW(screen, &metrics) == FALSE ||
                          GetTextExtentPoint32W(screen, text, length, &extent) != FALSE;
    SetTextAlign(screen, align);
    SelectObject(screen, old);
    return measured;
  };
  std::vector<RESOLUTIONFIT> fits = FitWatermarkSizes(rows, w.wSize, measure);
  if (failed) return {};
  return fits;
}

std::wstring FitWarningText(const std::vector<RESOLUTIONFIT>& fits, int wantedSize, const WCHAR* firstLine,
                            const WCHAR* rowFormat) {
  std::wstring text = firstLine != nullptr ? firstLine : L"";
  bool limited = false;
  for (const RESOLUTIONFIT& fit : fits) {
    if (fit.size == wantedSize) continue;
    limited = true;
    const MESSAGEARG args[2] = {{true, 0, fit.name.c_str()}, {false, fit.size, nullptr}};
    text += FormatMessageArgs(rowFormat != nullptr ? rowFormat : L"%s: %d", args);
  }
  if (!limited) return L"";
  if (text.size() > kMessageChars) text.resize(kMessageChars);
  return text;
}

bool CurrentResolutionLimited(const std::vector<RESOLUTIONFIT>& fits, int wantedSize, int currentYdpi) {
  for (const RESOLUTIONFIT& fit : fits) {
    if (fit.size != wantedSize && fit.ydpi == currentYdpi) return true;
  }
  return false;
}
