/*
 * Composes the whole preview on a memory canvas and copies it to the target in one step, so no
 * half-drawn state shows. The entry point picks the saved or current record, applies held values
 * and gathers the facts; the record version then plans, runs the blits with the watermark as a
 * callback, and adds the caption and the frame. The caption's height is measured before planning
 * because the plan needs it.
 */
#include "dproc/uni/sheet/views/paper_view.h"

#include <cstdlib>

#include "common/facts/system_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/blit_executor.h"
#include "dproc/uni/sheet/views/gdi_objects.h"
#include "dproc/uni/sheet/views/paper_view_plan.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "dproc/uni/sheet/views/view_hold.h"
#include "dproc/uni/sheet/views/view_services.h"
#include "dproc/uni/sheet/views/watermark_grid.h"

namespace {

constexpr WCHAR kWatermarkMark[] = L"********";

SIZE TextSize(HDC dc, const std::wstring& text) {
  SIZE s{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &s);
  return s;
}

void DrawWatermark(HDC dc, const OEMDEV& oem, const RECT& k, int landscape) {
  WMKGRID grid = PlanWatermarkGrid(oem, k, landscape);
  LOGFONTW font{};
  // A negative height asks for the character height without internal leading: 36 points at 96 dots
  // per inch give -48.
  font.lfHeight = -MulDiv(grid.points, GetDeviceCaps(dc, LOGPIXELSY), 72);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  // In tenths of a degree; both are set alike so that the letters turn with their line.
  font.lfEscapement = font.lfOrientation = grid.escapement;
  lstrcpynW(font.lfFaceName, L"Times New Roman", LF_FACESIZE);
  SelectedObject selected(dc, CreateFontIndirectW(&font));
  SetTextColor(dc, grid.colour);
  SetBkMode(dc, TRANSPARENT);
  // Measured after the font is selected. GDI measures as if the line were horizontal, so the angle
  // is passed on separately when the origin is worked out.
  SIZE text = TextSize(dc, kWatermarkMark);
  for (const RECT& cell : grid.cells) {
    POINT p = WatermarkTextOrigin(cell, text, grid.escapement, oem.WmkInfo.ptWmkPos);
    ExtTextOutW(dc, p.x, p.y, ETO_CLIPPED, &cell, kWatermarkMark, lstrlenW(kWatermarkMark), nullptr);
  }
}

// One caption line at the origin, shortened to the inner area's width.
void DrawCaptionLine(HDC dc, const RECT& a, POINT& origin, std::wstring text) {
  SIZE s = TextSize(dc, text);
  // Takes the left margin plus 2 pixels off both sides: left 4 and right 196 allow 184.
  int allowed = a.right - 2 * (a.left + 2);
  if (s.cx > allowed)
    text = FitTextWithEllipsis(text, s.cx, allowed, [dc](const std::wstring& t) { return TextSize(dc, t).cx; });
  ExtTextOutW(dc, origin.x, origin.y, ETO_CLIPPED, &a, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  // An empty line still moves down by the height of an X, which keeps the following lines in
  // place.
  origin.y += TextSize(dc, text.empty() ? L"X" : text).cy;
}

// The caption's font: the system's dialog font, 9 points, bold.
HFONT CreateCaptionFont(HDC dc) {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  font.lfHeight = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
  // Zero lets GDI choose a width that suits the new height.
  font.lfWidth = 0;
  font.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&font);
}

// The pixels below the inner area's top that the caption's three lines (the
// original paper, the arrow, the output paper) take, with a gap under them.
int CaptionHeight(HDC dc) {
  SavedDcState state(dc);
  SelectedObject selected(dc, CreateCaptionFont(dc));
  return 2 + 3 * TextSize(dc, L"X").cy + 2;
}

void DrawCaption(HDC dc, const RECT& a, const CAPTIONLINES& lines) {
  // Declared before the font so that it is restored last, after the font has been deselected and
  // deleted.
  SavedDcState state(dc);
  SelectedObject selected(dc, CreateCaptionFont(dc));
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  POINT origin{a.left + 2, a.top + 2};
  DrawCaptionLine(dc, a, origin, lines.original);
  // The arrow from the original to the output paper.
  SIZE x = TextSize(dc, L"X");
  // A square as high as the line, moved right by a quarter of an X; shrinking it by a quarter on
  // each side turns 16 pixels into 8.
  RECT box{origin.x + x.cx / 4, origin.y, origin.x + x.cx / 4 + x.cy, origin.y + x.cy};
  InflateRect(&box, -x.cy / 4, -x.cy / 4);
  {
    SelectedObject pen(dc, CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    SelectedObject brush(dc, CreateSolidBrush(RGB(255, 255, 255)));
    POINT triangle[3] = {{box.left, box.top}, {box.left + (box.right - box.left) / 2, box.bottom}, {box.right, box.top}};
    Polygon(dc, triangle, 3);
  }
  origin.y += x.cy;
  DrawCaptionLine(dc, a, origin, lines.output);
  SIZE c = TextSize(dc, lines.copies);
  // Placed from the bottom right corner, independent of the lines above, and neither shortened nor
  // clipped.
  ExtTextOutW(dc, a.right - c.cx - 2, a.bottom - c.cy - 2, 0, nullptr, lines.copies.c_str(),
              static_cast<UINT>(lines.copies.size()), nullptr);
}

}  // namespace

void DrawPaperViewRecord(HDC dc, const RECT& item, const VIEWFACTS& facts, const OEMDEV& oem, const PAPERLISTS& lists,
                         HMODULE imageModule) {
  int width = std::abs(item.right - item.left), height = std::abs(item.bottom - item.top);
  MemoryCanvas canvas(dc, width, height);
  if (!canvas.ok()) return;
  HDC mem = canvas.dc();
  // Drops surplus pixels instead of blending them, so scaled masks stay pure black and white.
  SetStretchBltMode(mem, COLORONCOLOR);
  PAPERVIEWPLAN plan = PlanPaperView(
      facts, oem, item, [imageModule](int id) { return GetViewBitmapSize(imageModule, id); }, CaptionHeight(mem));
  ExecuteBlits(mem, imageModule, plan.blits,
               [&](const RECT& k) { DrawWatermark(mem, oem, k, plan.landscape); });
  DrawCaption(mem, plan.inner, BuildCaptionLines(ViewDesc(facts), lists, oem));
  DrawViewFrame(mem, item);
  BitBlt(dc, 0, 0, width, height, mem, 0, 0, SRCCOPY);
}

void DrawPaperView(HDC dc, const RECT* item, PAGECONTEXT* context, BOOL useSaved) {
  if (dc == nullptr || item == nullptr) return;
  OEMDEV* oem = useSaved ? GetSavedOEMDev(context) : GetCurOEMDev(context);
  if (oem == nullptr) return;
  SESSIONWORK* work = GetSessionWork(context);
  // Must precede the facts, which are computed from this record, and last until the drawing is
  // finished.
  ScopedViewHold hold(work, oem);
  const VIEWSERVICES& services = ViewServices();
  VIEWFACTS facts = MakeViewFacts(services.Desc(), *oem, !IsEmptySession(context), GetOSVersionClass() == kOsNT4);
  DrawPaperViewRecord(dc, *item, facts, *oem, SessionPaperLists(context), services.imageModule);
}
