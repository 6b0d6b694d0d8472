// The paper row of the device description that describes the job's output
// paper, with its size and margins: for combination and booklet layouts made
// by the driver the layout page (half the sheet), else the output paper.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

inline constexpr size_t kPaperCommandBytes = 128;

struct PAPERINFO {
  int32_t width;  // 0.1 mm
  int32_t length;
  int32_t margins[4];   // left, top, right, bottom, 0.1 mm
  uint8_t groupD[120];  // six per-resolution margin entries
  int32_t area[4];      // imageable area: margins left, top, right, bottom in points
  int32_t marginsFlag;
  int32_t groupDFlag;
  int32_t areaFlag;
};

// The layout page and its row, when one applies.
struct LAYOUTPAPER {
  char keyword[32];
  int32_t id;
  PAPERINFO info;
  char command[kPaperCommandBytes];
};

// 1 with the layout page when the job prints a combination, a driver-made
// booklet of a device without "BookletPrint", or two pages on one sheet.
BOOL GetLayoutPaper(const DEVDESC& desc, const OEMDEV& oem, LAYOUTPAPER* layout);

// Width, length and margins of the output paper; the rest of `info` is left.
BOOL GetPaperSizeAndMargins(const DEVDESC& desc, const OEMDEV& oem, PAPERINFO* info);

// 1 when a paper row describes the output; every out argument may be null.
// `text` receives the row's paper command (kPaperCommandBytes), or the
// alternative paper's for a layout page.
BOOL ResolvePaperRow(const DEVDESC& desc, const OEMDEV& oem, char* keyword, int* id, PAPERINFO* info, char* text);

// The output paper is the document's own, or twice it.
BOOL IsOutputSizeOriginal(const DEVDESC& desc, const OEMDEV& oem);
