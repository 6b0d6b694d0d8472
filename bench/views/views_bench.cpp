// Time of one paper view and one Summary panel drawn into a memory bitmap:
// the first drawing (bitmaps loaded from the image library), a repaint with
// the bitmaps kept, and a repaint after the kept bitmaps are dropped, which is
// what every repaint would cost if the view loaded its bitmaps each time.
#include <windows.h>

#include <cstdio>

#include "bench_timing.h"
#include "dproc/uni/sheet/views/paper_view.h"
#include "dproc/uni/sheet/views/summary_view.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "support/model_fixture.h"

namespace {

double Microseconds(LARGE_INTEGER a, LARGE_INTEGER b) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(b.QuadPart - a.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

template <typename Draw>
double Time(int rounds, bool dropBitmaps, Draw draw) {
  LARGE_INTEGER a, b;
  QueryPerformanceCounter(&a);
  for (int i = 0; i < rounds; ++i) {
    if (dropBitmaps) FreeViewBitmaps();
    draw();
  }
  QueryPerformanceCounter(&b);
  return Microseconds(a, b) / rounds;
}

}  // namespace

int wmain() {
  HMODULE images = LoadLibraryW(L"ZEPLOR_R.DLL");
  if (images == nullptr) {
    std::fprintf(stderr, "bench_views: ZEPLOR_R.DLL not found\n");
    return 1;
  }
  ModelFixture model;
  OEMDEV oem = model.DefaultRecord();
  oem.bNup = 1, oem.nNup = 2, oem.nPageLayout = 4, oem.bNupBorder_ui = 1, oem.bPageBorder = 1;
  oem.nDuplex = 2, oem.bStaple = 1, oem.nStapleMode = 1, oem.bWmk = 1;
  VIEWFACTS facts = MakeViewFacts(*model.desc(), oem, true, false);
  HDC screen = GetDC(nullptr);
  RECT paper{0, 0, 210, 220}, summary{0, 0, 215, 120};
  auto drawPaper = [&] { DrawPaperViewRecord(screen, paper, facts, oem, PAPERLISTS{}, images); };
  auto drawSummary = [&] {
    DrawSummaryRecord(screen, summary, facts, oem, model.model().defaultOption, model.model().options, images, nullptr);
  };
  double first = Time(1, true, drawPaper);
  const int repaints = BenchCount(200, 2);
  const int reloads = BenchCount(50, 2);
  double kept = Time(repaints, false, drawPaper);
  double reloaded = Time(reloads, true, drawPaper);
  std::printf("paper view   first %8.1f us   repaint %8.1f us   repaint loading its bitmaps %8.1f us\n", first, kept,
              reloaded);
  first = Time(1, true, drawSummary);
  kept = Time(repaints, false, drawSummary);
  reloaded = Time(reloads, true, drawSummary);
  std::printf("summary      first %8.1f us   repaint %8.1f us   repaint loading its bitmaps %8.1f us\n", first, kept,
              reloaded);
  ReleaseDC(nullptr, screen);
  FreeViewBitmaps();
  FreeLibrary(images);
  return 0;
}
