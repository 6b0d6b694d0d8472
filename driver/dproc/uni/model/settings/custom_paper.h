// The printer's custom papers: printer data "CustomPaperData", written by the
// custom paper dialog and by the settings import.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

inline constexpr int kCustomPaperEntries = 10;

#pragma pack(push, 1)
struct CUSTOMPAPERENTRY {
  WCHAR szName[20];    // settings key name<i+1>
  int32_t nWidth;      // 0.001 mm
  int32_t nLength;     // 0.001 mm
  int32_t rcImage[4];  // imageable area left, top, right, bottom, 0.001 mm
  int16_t nPaperId;    // 512..522
  int16_t nUnit;       // unit shown for the entry
};
struct CUSTOMPAPERDATA {
  int16_t nCount;  // 0..10
  CUSTOMPAPERENTRY Entry[kCustomPaperEntries];
};
#pragma pack(pop)

static_assert(sizeof(CUSTOMPAPERENTRY) == 68);
static_assert(offsetof(CUSTOMPAPERENTRY, nWidth) == 40);
static_assert(offsetof(CUSTOMPAPERENTRY, rcImage) == 48);
static_assert(offsetof(CUSTOMPAPERENTRY, nPaperId) == 64);
static_assert(sizeof(CUSTOMPAPERDATA) == 682);

inline constexpr const WCHAR* kCustomPaperValue = L"CustomPaperData";

// Reads the printer data value into `data` (zeroed first). The entry count
// is limited to 10 and names are kept terminated. TRUE when read.
BOOL GetCustomPaperData(HANDLE printer, CUSTOMPAPERDATA* data);
// Entries that may be read: the count limited to 0..10.
int CustomPaperCount(const CUSTOMPAPERDATA* data);
