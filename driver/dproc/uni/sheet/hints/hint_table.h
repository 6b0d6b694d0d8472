// The hint table: per page id, the "HintStr" rows the constraint pass chose
// for the page's hint area and where that area's two controls sit.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr int kHintIconControl = 1015;
inline constexpr int kHintTextControl = 1016;
inline constexpr int kHintRowsPerPage = 100;
inline constexpr int kHintPages = 22;  // the pages with a hint area, at most
inline constexpr size_t kHintTextChars = 2048;

struct HINTAREALAYOUT {
  int32_t measured;
  RECT icon;  // control 1015, in the page's client coordinates
  RECT text;  // control 1016
};
static_assert(sizeof(HINTAREALAYOUT) == 36);

struct HINTPAGEINFO {
  int32_t pageId;
  int32_t hasHints;  // set by the pass when it adds a row
  HGLOBAL rows;      // kHintRowsPerPage int32 "HintStr" row numbers
  int32_t rowCount;
  HGLOBAL layout;  // HINTAREALAYOUT
};

// A row for each page the pages' rows name (sheet/pagerows/page_rows.h),
// then the terminating row. In an attach the first call of this or
// FindHintPage() allocates every row's blocks.
HINTPAGEINFO* HintTable();
// The page id whose rows and layout a page id uses: its own, or the page
// whose hint area a dialog shares, as the dialog's row says.
int HintTablePageId(int pageId, int printerOverlayMgrType);
HINTPAGEINFO* FindHintPage(int tablePageId);

// Zeroed blocks for every row (outside an attach the caller makes them), and
// their release, run by the detach; both reset the rows' hint counts.
void AllocateHintTable();
void FreeHintTable();

// The pass's access: clears a page's rows, adds one (dropped beyond 100).
void ClearHintRows(int tablePageId);
void AddHintRow(int tablePageId, int row);
// The rows in use, up to the count or the first row number 0.
int GetHintRows(int tablePageId, int32_t* rows, int capacity);
