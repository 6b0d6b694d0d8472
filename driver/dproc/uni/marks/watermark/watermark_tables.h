// The watermark and overlay tables of the Watermarks/Forms page as the
// attach fills them from the device data file: the default watermarks, the
// template of a new watermark, the font names and the overlay texts.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/oemdev/oemdev_records.h"
#include "common/xqf/xqf_reader.h"

inline constexpr size_t kDefaultWatermarkRows = 20;
inline constexpr size_t kWatermarkFontNames = 32;
inline constexpr size_t kOverlayInfoLabels = 7;

// The default watermarks; the count is the rows before the first empty title.
extern WMKINFO g_DefaultWatermarks[kDefaultWatermarkRows];
// The default watermarks' count: the rows before the first empty title.
size_t DefaultWatermarkCount();
// The default watermark with this key (case ignored), or null for an empty
// key or one no default has.
const WMKINFO* FindDefaultWatermark(const char* key);
// Where a new watermark starts.
extern WMKINFO g_NewWatermarkTemplate;

struct WATERMARKFONTS {
  WCHAR names[kWatermarkFontNames][32];
  WCHAR defaultFace[32];
};
extern WATERMARKFONTS g_WatermarkFonts;

struct OVERLAYTEXTS {
  WCHAR noOverlay[48];                       // entry for no overlay
  WCHAR noWatermark[48];                     // entry for no watermark
  WCHAR infoLabels[kOverlayInfoLabels][48];  // form name, file name, folder, paper, orientation, colour, resolution
  WCHAR createTitle[48];                     // title of the dialog that creates an overlay form file
  WCHAR importTitle[48];                     // title of the dialog that imports one
  WCHAR pathTooLong[160];                    // said when a form file's path would be too long
  WCHAR cannotMake[160];                     // said when a new form file cannot be made where it is named
};
extern OVERLAYTEXTS g_OverlayTexts;

// Puts every table back to its compiled content.
void ResetWatermarkTables();

// The overlay dialogs' titles, the information labels and the entry for no
// overlay.
void LoadOverlayTexts(XQFHANDLE* file);
// "WM_Font": the font names and the default face (also the new watermark's).
void LoadWatermarkFonts(XQFHANDLE* file);
// "Watermark": the default watermarks and the entry for no watermark. On a
// device that prints no colour every watermark read and the template are grey.
void LoadWatermarkTable(XQFHANDLE* file, bool colourDevice);
