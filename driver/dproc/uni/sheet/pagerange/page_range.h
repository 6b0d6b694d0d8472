// Page lists typed by the user ("2,4,6-10"): checked, limited and rewritten
// in one canonical form (ranges sorted, adjacent pages joined).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kPageListChars = 161;  // 160 characters and the terminator

enum PageRangeResult : int {
  kPageRangeOk = 0,
  kPageRangeNoList = 2,
  kPageRangeFormat = 3,
  kPageRangeNoMemory = 4,
  kPageRangeOverlap = 5,
  kPageRangeTooHigh = 6,
  kPageRangeZero = 7,
  kPageRangeNumberMissing = 8,
  kPageRangeBadChar = 9,
  kPageRangeEmptyItem = 10,
  kPageRangeTwoHyphens = 11,
  kPageRangeTooMany = 12,
};

struct PAGERANGE {
  uint32_t first;
  uint32_t last;
};

// The highest page number and the highest total of pages, process-wide;
// both start at 9999.
void SetPageRangeLimits(uint32_t maxPage, uint32_t maxTotal);

// `text` (a buffer of kPageListChars) is rewritten in canonical form on 0
// and left as it is otherwise. With 5, `overlap` receives a new text
// (GlobalAlloc; the caller frees it with GlobalFree) naming the pages given
// more than once; otherwise it is set to null.
int NormalizePageRange(WCHAR* text, WCHAR** overlap);

// The parts, each usable alone.
int CheckPageListChars(const WCHAR* text, size_t length, const WCHAR* allowed);
int CheckPageNumber(const WCHAR* text, size_t length);
int ParsePageList(const WCHAR* text, std::vector<PAGERANGE>* ranges);
bool ComparePageRanges(const PAGERANGE& a, const PAGERANGE& b);
void MergePageRanges(std::vector<PAGERANGE>* ranges);
std::vector<PAGERANGE> FindPageOverlaps(const std::vector<PAGERANGE>& sorted);
int FormatPageRanges(const std::vector<PAGERANGE>& ranges, std::wstring* text);
