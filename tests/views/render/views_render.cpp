// Draws the previews (paper view, Summary panel, quality view) for a table of settings on the model into device-
// independent bitmaps, as the pages draw them, and writes each as a BMP file:
// the pictures the golden test compares and docs/views shows.
//
// Usage: views_render.exe OUTPUT_FOLDER
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/features/colour_lists.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/sheet/views/paper_view.h"
#include "dproc/uni/quality/coladjust/preview/colour_adjust_preview.h"
#include "dproc/uni/quality/quality_view.h"
#include "dproc/uni/sheet/views/summary_view.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "support/model_fixture.h"
#include "views/render/view_settings.h"

namespace {

// A 32-bit top-down DIB section to draw into.
class DibCanvas {
 public:
  DibCanvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    // The negative height makes the DIB top-down: the first pixel in memory is the top left one,
    // and rows follow downwards.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    screen_ = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen_);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    // The bitmap the DC came with is kept, since it has to be selected back before ours can be
    // deleted.
    old_ = SelectObject(dc_, bitmap_);
  }
  ~DibCanvas() {
    // The order matters: GDI does not delete a bitmap that is still selected into a DC, so the old
    // one goes back first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    ReleaseDC(nullptr, screen_);
  }
  // A copy would hold the same handles, and both destructors would release them.
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;
  HDC dc() const { return dc_; }

  // Returns false if the file can't be opened, a write falls short or closing fails. The folder
  // must already exist, as _wfopen creates none.
  bool Write(const std::wstring& path) const {
    // GDI may batch drawing calls, and the pixels are read straight from memory below, so pending
    // ones must be finished first.
    GdiFlush();
    // Rows of 32-bit pixels are always DWORD-aligned and need no padding: 10 x 5 pixels take 200
    // bytes.
    DWORD bytes = static_cast<DWORD>(width_) * height_ * 4;
    // 0x4D42 is stored low byte first and so reads "BM" in the file. The pixels start after both
    // headers, at 14 + 40 = 54.
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + bytes), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    // The height is negative here too, so the rows can be written in memory order without flipping
    // them.
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, bytes, 0, 0, 0, 0};
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (f == nullptr) return false;
    bool ok = fwrite(&file, sizeof file, 1, f) == 1 && fwrite(&header, sizeof header, 1, f) == 1 &&
              fwrite(bits_, bytes, 1, f) == 1;
    // fclose stands first so that the file is closed even after a failed write; it also reports
    // errors in flushing buffered data.
    return fclose(f) == 0 && ok;
  }

 private:
  int width_, height_;
  HDC screen_, dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  // Memory owned by the DIB section: it goes away with bitmap_ and is never freed separately.
  void* bits_ = nullptr;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    fwprintf(stderr, L"usage: views_render.exe OUTPUT_FOLDER\n");
    return 2;
  }
  std::wstring folder = argv[1];
  HMODULE images = LoadLibraryW(L"ZEPLOR_R.DLL");
  if (images == nullptr) {
    fwprintf(stderr, L"views_render: ZEPLOR_R.DLL not found\n");
    return 1;
  }
  ModelFixture model;
  // The colour matching rows with the model's own names, which the quality
  // view writes under its sample.
  if (XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF")) {
    RebuildColourLists(file);
    XqfClose(file);
  }
  // Draws each setting of a table on a canvas of the view's size and writes it.
  auto drawAll = [&](std::span<const VIEWSETTING> settings, int width, int height, auto draw) {
    int failures = 0;
    for (const VIEWSETTING& setting : settings) {
      // Every setting starts from a fresh default record, so nothing carries over from the one
      // before.
      OEMDEV oem = model.DefaultRecord();
      setting.apply(oem);
      // Made after the setting is applied, so that the facts match the changed record.
      VIEWFACTS facts = MakeViewFacts(*model.desc(), oem, true, false);
      DibCanvas canvas(width, height);
      draw(canvas.dc(), RECT{0, 0, width, height}, facts, oem);
      // A failed write is counted and the remaining pictures are still made.
      if (!canvas.Write(folder + L"\\" + setting.name + L".bmp")) ++failures;
    }
    return failures;
  };
  int failures = drawAll(PaperViewSettings(), kPaperViewWidth, kPaperViewHeight,
                         [&](HDC dc, const RECT& item, const VIEWFACTS& facts, const OEMDEV& oem) {
                           DrawPaperViewRecord(dc, item, facts, oem, PAPERLISTS{}, images);
                         });
  failures += drawAll(SummarySettings(), kSummaryWidth, kSummaryHeight,
                      [&](HDC dc, const RECT& item, const VIEWFACTS& facts, const OEMDEV& oem) {
                        DrawSummaryRecord(dc, item, facts, oem, model.model().defaultOption, model.model().options,
                                          images, nullptr);
                      });
  failures += drawAll(QualitySettings(), kPaperViewWidth, kPaperViewHeight,
                      [&](HDC dc, const RECT& item, const VIEWFACTS&, const OEMDEV& oem) {
                        DrawQualityRecord(dc, item, oem, images);
                      });
  // The colour-adjust previews on a grey ground, so the masks show.
  failures += drawAll(ColourAdjustSettings(), 3 * kColAdjPreviewSize, kColAdjPreviewSize,
                      [&](HDC dc, const RECT& item, const VIEWFACTS&, const OEMDEV& oem) {
                        HBRUSH ground = CreateSolidBrush(RGB(192, 192, 192));
                        FillRect(dc, &item, ground);
                        // The brush was never selected into the DC, so it can go as soon as the
                        // fill is done.
                        DeleteObject(ground);
                        const COLORMATCH& m = oem.ColorAdjustMFP.MatchAll;
                        const PREVIEWPICTURE pictures[] = {kBrightnessPreview, kContrastPreview, kChromaPreview};
                        // Each row keeps one adjustment and zeroes the other two, so each picture
                        // shows a single effect: brightness 5 and contrast -3 give {5, 0, 0} and
                        // {0, -3, 0}.
                        const int values[3][3] = {{m.nBrightness, 0, 0}, {0, m.nContrast, 0}, {0, 0, m.nSaturation}};
                        for (int i = 0; i < 3; ++i) {
                          DRAWITEMSTRUCT draw{};
                          draw.hDC = dc;
                          // The squares lie side by side and fill the canvas, which is three
                          // previews wide.
                          draw.rcItem = RECT{i * kColAdjPreviewSize, 0, (i + 1) * kColAdjPreviewSize, kColAdjPreviewSize};
                          DrawColorAdjustPreview(draw, images, pictures[i], values[i][0], values[i][1], values[i][2]);
                        }
                      });
  // The cached bitmaps are dropped while the library they were loaded from is still loaded.
  FreeViewBitmaps();
  FreeLibrary(images);
  // One failed picture is enough for exit code 1, the same as for a missing library; 2 is kept for
  // wrong usage.
  return failures == 0 ? 0 : 1;
}
