// The Edit Watermark preview of a kept settings record, drawn off screen by
// the preview's own code into a control of the size given and written as a
// 24-bit BMP; the layout tests compare printed pages with it.
//   watermark_preview_picture <record> <width> <height> <out.bmp> [orient=N] [paper=N] [wmtile=N]
// The record is the private settings record a sheet kept; orient, paper and
// wmtile change it as the print command's settings of those names change a
// job.
// Prints the page rectangle in pixels and the paper in points.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "support/model_fixture.h"

namespace {

bool ReadRecord(const wchar_t* path, OEMDEV* oem) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < sizeof(OEMDEV)) return false;
  std::memcpy(oem, bytes.data(), sizeof(OEMDEV));
  return true;
}

bool WriteBmp(const wchar_t* path, int width, int height, const void* bits) {
  const int row = (width * 3 + 3) / 4 * 4;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(row * height);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(static_cast<const char*>(bits), row * height);
  return static_cast<bool>(out);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5) {
    fwprintf(stderr, L"usage: watermark_preview_picture <record> <width> <height> <out.bmp> [orient=N] [paper=N] [wmtile=N]\n");
    return 2;
  }
  auto oem = std::make_unique<OEMDEV>();
  if (!ReadRecord(argv[1], oem.get())) {
    fwprintf(stderr, L"cannot read a settings record from %ls\n", argv[1]);
    return 1;
  }
  for (int i = 5; i < argc; ++i) {
    const std::wstring a = argv[i];
    if (a.rfind(L"orient=", 0) == 0) oem->nOrientation = static_cast<int16_t>(_wtoi(a.c_str() + 7));
    if (a.rfind(L"paper=", 0) == 0) oem->nPaperSize = static_cast<int16_t>(_wtoi(a.c_str() + 6));
    if (a.rfind(L"wmtile=", 0) == 0) oem->WmkInfo.bMultiStamp = static_cast<uint8_t>(_wtoi(a.c_str() + 7));
  }
  const int width = _wtoi(argv[2]), height = _wtoi(argv[3]);
  ModelFixture model;
  WMKPREVIEW preview{};
  if (!SetPreviewFromSettings(&preview, *model.desc(), *oem)) {
    fwprintf(stderr, L"the model has no paper %d\n", oem->nPaperSize);
    return 1;
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dc == nullptr || picture == nullptr) return 1;
  HGDIOBJ old = SelectObject(dc, picture);
  DrawWatermarkPreview(&preview, dc, RECT{0, 0, width, height}, *oem, PreviewCopy::Direct);
  GdiFlush();
  const bool written = WriteBmp(argv[4], width, height, bits);
  SelectObject(dc, old);
  DeleteObject(picture);
  DeleteDC(dc);
  wprintf(L"page %ld %ld %ld %ld\npaper %ld %ld\n", preview.page.left, preview.page.top, preview.page.right,
          preview.page.bottom, preview.paperPoints.right, preview.paperPoints.bottom);
  return written ? 0 : 1;
}
