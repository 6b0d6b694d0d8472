// INTERSHEETLIST: a user's per-page (inter-sheet) setting list n (1 to 10) of
// a printer, kept under USERPRINTERKEY in "InterSheetList<n>". The rows and
// the tab-paper settings are stored and loaded unchanged; the per-page list
// dialog gives them their meaning.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// A user has lists 1 to 10 of each printer.
inline constexpr int kPerPageLists = 10;
inline constexpr DWORD kInterSheetRowBytes = 574;
inline constexpr DWORD kInterSheetTabBytes = 36;
inline constexpr DWORD kInterSheetNameChars = 17;
// A list never holds more rows than the per-page list dialog can show
// (256 edit lines at most); a larger stored count is cut to this.
inline constexpr DWORD kMaxInterSheetRows = 256;

#pragma pack(push, 1)
struct INTERSHEETLIST {
  WCHAR szInterSheetListName[kInterSheetNameChars];  // empty for a list never saved
  uint32_t dwPageListNum;                            // rows in pPageListData
  BYTE* pPageListData;                               // dwPageListNum rows of 574 bytes, global heap
  int32_t TabSettingData[9];                         // tab-paper settings
};
#pragma pack(pop)
static_assert(sizeof(INTERSHEETLIST) == 82);
static_assert(offsetof(INTERSHEETLIST, dwPageListNum) == 34);
static_assert(offsetof(INTERSHEETLIST, pPageListData) == 38);
static_assert(offsetof(INTERSHEETLIST, TabSettingData) == 46);
static_assert(sizeof(INTERSHEETLIST::TabSettingData) == kInterSheetTabBytes);

// The per-user key of list n of the printer, under the vendor word of
// GetVendorWord(). With `create` it is made when missing (full access), else
// opened for reading. Null when it cannot be opened.
HKEY OpenInterSheetListKey(const WCHAR* printerName, const WCHAR* driverName, int n, bool create = false);

// List n as stored: a zeroed list when nothing is stored; null only when
// memory runs out. Rows are read until the stored count (at most
// kMaxInterSheetRows) or the first missing or wrongly sized row.
INTERSHEETLIST* LoadInterSheetList(const WCHAR* printerName, const WCHAR* driverName, int n);

// Writes the name, each row, the row count and the tab-paper settings, in that
// order, stopping at the first failure. TRUE when every value was written.
BOOL SaveInterSheetList(const WCHAR* printerName, const WCHAR* driverName, int n, const INTERSHEETLIST* list);

// Frees the rows and the list (both from the global heap); null is ignored.
void FreeInterSheetList(INTERSHEETLIST* list);

struct InterSheetFree {
  void operator()(INTERSHEETLIST* list) const { FreeInterSheetList(list); }
};
using InterSheetPtr = std::unique_ptr<INTERSHEETLIST, InterSheetFree>;

// A zeroed list head from the global heap (as FreeInterSheetList frees it).
InterSheetPtr NewInterSheetList();
// A copy of the list with rows of its own; null when memory runs out.
InterSheetPtr CopyInterSheetList(const INTERSHEETLIST& list);
// True when both hold the same name, rows and tab-paper settings.
bool SameInterSheetList(const INTERSHEETLIST& a, const INTERSHEETLIST& b);
