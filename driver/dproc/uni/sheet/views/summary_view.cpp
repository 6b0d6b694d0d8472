/*
 * Draws the summary panel and places a tooltip on each icon. DrawSummaryView takes the session
 * from the page window, plans the cells and builds a key from everything that shapes picture and
 * tools; an equal key lets it copy the kept picture and stop. Otherwise it clears the old tools
 * and has DrawSummaryRecord paint the cells on a memory canvas, report each drawn rectangle for
 * its tooltip, copy the canvas to the panel and hand it over for keeping.
 */
#include "dproc/uni/sheet/views/summary_view.h"

#include <algorithm>
#include <cstdlib>

#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/blit_executor.h"
#include "dproc/uni/sheet/views/drawn_pictures.h"
#include "dproc/uni/sheet/views/gdi_objects.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "dproc/uni/sheet/views/view_services.h"

RECT SummaryCellRect(const RECT& item, int row, int column) {
  // Leaves 3 pixels on each side; what the division drops stays empty at the right and bottom. A
  // width of 206 gives cells 40 wide, with column 2 starting at left + 83.
  int w = (item.right - item.left - 6) / kSummaryColumns, h = (item.bottom - item.top - 6) / kSummaryRows;
  int x = item.left + 3 + column * w, y = item.top + 3 + row * h;
  return RECT{x, y, x + w, y + h};
}

RECT FitIconInCell(const RECT& cell, SIZE icon) {
  int cw = cell.right - cell.left, ch = cell.bottom - cell.top;
  // Small icons keep their size at the cell's top left; only larger ones are scaled and centred.
  // An 80 x 40 icon in a 40 x 30 cell has ratio 0.5 and becomes 40 x 20, 5 pixels down.
  if (icon.cx <= cw && icon.cy <= ch) return RECT{cell.left, cell.top, cell.left + icon.cx, cell.top + icon.cy};
  double ratio = std::min(static_cast<double>(ch) / icon.cy, static_cast<double>(cw) / icon.cx);
  // A tiny panel can give cells of negative size; the icon then shrinks to nothing instead of
  // being mirrored.
  if (ratio < 0) ratio = 0;
  int w = static_cast<int>(icon.cx * ratio), h = static_cast<int>(icon.cy * ratio);
  int x = cell.left + (cw - w) / 2, y = cell.top + (ch - h) / 2;
  return RECT{x, y, x + w, y + h};
}

// On success the cell is replaced by the rectangle really drawn; on an early return it keeps its
// full size.
void DrawFittedIconPair(HDC dc, RECT* cell, HBITMAP image, HBITMAP mask) {
  if (cell == nullptr || image == nullptr || mask == nullptr) return;
  BITMAP info{};
  if (GetObjectW(image, sizeof(info), &info) != sizeof(info) || info.bmWidth <= 0 || info.bmHeight <= 0) return;
  RECT drawn = FitIconInCell(*cell, SIZE{info.bmWidth, info.bmHeight});
  MemoryDc owned(CreateCompatibleDC(dc));
  HDC source = owned.get();
  if (source == nullptr) return;
  int w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
  HGDIOBJ old = SelectObject(source, mask);
  // The mask must go first: AND clears the icon's shape on the target, then XOR puts the image
  // into the cleared pixels.
  StretchBlt(dc, drawn.left, drawn.top, w, h, source, 0, 0, info.bmWidth, info.bmHeight, SRCAND);
  SelectObject(source, image);
  StretchBlt(dc, drawn.left, drawn.top, w, h, source, 0, 0, info.bmWidth, info.bmHeight, SRCINVERT);
  // Takes the icon bitmap out of the DC before the DC goes, as a bitmap can be selected into only
  // one DC at a time.
  SelectObject(source, old);
  owned.reset();
  *cell = drawn;
}

void DrawSummaryRecord(HDC dc, const RECT& item, const std::vector<SUMMARYCELL>& cells, HMODULE imageModule,
                       const SummaryTipFn& tip, const SummaryKeepFn& keep) {
  int width = std::abs(item.right - item.left), height = std::abs(item.bottom - item.top);
  MemoryCanvas canvas(dc, width, height);
  if (!canvas.ok()) return;
  HDC mem = canvas.dc();
  FillRect(mem, &item, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Drops surplus lines when shrinking; the default mode would combine pixels and spoil the
  // colours.
  SetStretchBltMode(mem, COLORONCOLOR);
  for (const SUMMARYCELL& cell : cells) {
    RECT r = SummaryCellRect(item, cell.row, cell.column);
    RECT drawn = r;
    for (const ICONLAYER& layer : cell.layers) {
      // Each layer is fitted into the full cell afresh, so the tooltip gets the last layer's
      // rectangle.
      RECT one = r;
      DrawFittedIconPair(mem, &one, GetViewBitmap(imageModule, layer.image), GetViewBitmap(imageModule, layer.mask));
      drawn = one;
    }
    if (tip) tip(drawn, cell.codes);
  }
  DrawViewFrame(mem, item);
  // Copies from and to 0, 0 although the cells are placed by item, so item must start at 0, 0.
  BitBlt(dc, 0, 0, width, height, mem, 0, 0, SRCCOPY);
  if (keep) keep(mem, width, height);
}

void DrawSummaryRecord(HDC dc, const RECT& item, const VIEWFACTS& facts, const OEMDEV& oem, const DEVOPTION* devOption,
                       const DEVOPTITEM* devOptionList, HMODULE imageModule, const SummaryTipFn& tip) {
  DrawSummaryRecord(dc, item, PlanSummaryCells(facts, oem, devOption, devOptionList), imageModule, tip, {});
}

namespace {

constexpr int kSummaryPanel = 1123;

// The panel's place in its page: the cells' tools lie there.
RECT PanelPlace(HDC dc, HWND window) {
  RECT place{};
  if (HWND panel = WindowFromDC(dc)) {
    // The tools are placed in the page's coordinates, so a moved panel must change the key even if
    // its picture is the same. A DC without a window leaves the place zero.
    GetWindowRect(panel, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  }
  return place;
}

// Everything the panel's picture and its cells' tools are made from.
PictureKey SummaryKey(HDC dc, const RECT& item, HWND window, HWND tooltip, HMODULE imageModule,
                      const std::vector<SUMMARYCELL>& cells, const OEMDEV& oem) {
  PictureKey key;
  key.Add(item).Add(PanelPlace(dc, window)).Add(tooltip).Add(imageModule);
  key.Add(GetSysColor(COLOR_BTNSHADOW)).Add(GetSysColor(COLOR_3DLIGHT));
  for (const SUMMARYCELL& cell : cells) {
    // The counts go in before the entries, so that two different splits into layers and codes
    // can't give the same sequence.
    key.Add(cell.row).Add(cell.column).Add(cell.layers.size()).Add(cell.codes.size());
    for (const ICONLAYER& layer : cell.layers) key.Add(layer);
    for (int code : cell.codes) key.Add(code);
  }
  // The title is handed to the tooltips, so a new title must rebuild them even when no icon
  // changes.
  key.AddText(oem.WmkInfo.szWmkTitle, sizeof(oem.WmkInfo.szWmkTitle) / sizeof(WCHAR));
  return key;
}

}  // namespace

void DrawSummaryView(HDC dc, const RECT* item, HWND window, HWND tooltip) {
  if (dc == nullptr || item == nullptr) return;
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(window, DWLP_USER));
  OEMDEV* oem = GetCurOEMDev(context);
  if (oem == nullptr) return;
  const VIEWSERVICES& services = ViewServices();
  VIEWFACTS facts = MakeViewFacts(services.Desc(), *oem, !IsEmptySession(context), false);
  const std::vector<SUMMARYCELL> cells =
      PlanSummaryCells(facts, *oem, GetCurDevOption(context), services.devOptionList);
  const bool tips = services.setPictureAreaToolTip != nullptr && tooltip != nullptr;
  // A panel drawn before from the same cells keeps its picture and its tools.
  const PictureKey key = SummaryKey(dc, *item, window, tips ? tooltip : nullptr, services.imageModule, cells, *oem);
  // Returning here also leaves the existing tools in place, which is why the key covers them too.
  if (CopyDrawnPicture(window, kSummaryPanel, key, dc)) return;
  SummaryTipFn tip;
  if (tips) {
    // The old tools go before new ones are added, or they would pile up with each redraw.
    if (services.clearPictureAreaToolTips != nullptr) services.clearPictureAreaToolTips(window, tooltip);
    // Captures locals by reference, which holds because DrawSummaryRecord calls it before this
    // function returns.
    tip = [&](const RECT& drawn, const std::vector<int>& codes) {
      services.setPictureAreaToolTip(window, tooltip, drawn, codes, oem->WmkInfo.szWmkTitle,
                                     sizeof(oem->WmkInfo.szWmkTitle) / sizeof(WCHAR));
    };
  }
  DrawSummaryRecord(dc, *item, cells, services.imageModule, tip, [&](HDC drawn, int width, int height) {
    KeepDrawnPicture(window, kSummaryPanel, key, drawn, width, height);
  });
}
