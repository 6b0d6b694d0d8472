/*
 * Checks a typed page list and rewrites it in canonical form. NormalizePageRange runs the steps:
 * ParsePageList reads the items into ranges, these are sorted, FindPageOverlaps looks for pages
 * given twice, the total is checked, and MergePageRanges and FormatPageRanges build the new text.
 * Sorting has to come before merging, which compares neighbours only. The two limits are shared by
 * the whole process and read at the time of each check.
 */
#include "dproc/uni/sheet/pagerange/page_range.h"

#include <algorithm>
#include <cwchar>
#include <new>

namespace {

uint32_t g_maxPage = 9999;
uint32_t g_maxTotal = 9999;

// The longest item, with its leading comma but without the terminator; ",9999-9999" takes 10.
constexpr size_t kItemChars = 15;

// wcschr also finds the terminator of `allowed`, so a null character must be ruled out first.
bool IsIn(WCHAR c, const WCHAR* allowed) { return c != L'\0' && wcschr(allowed, c) != nullptr; }

// Decimal digits saturating just above the highest page number.
uint64_t ReadNumber(const WCHAR* text, size_t length) {
  uint64_t value = 0;
  for (size_t i = 0; i < length; ++i) {
    value = value * 10 + static_cast<uint64_t>(text[i] - L'0');
    // Stopping here keeps a long row of digits from overflowing: with the limit 9999, "123456" is
    // left at 12345 and returns 10000.
    if (value > g_maxPage) {
      return uint64_t{g_maxPage} + 1;
    }
  }
  return value;
}

// Checks and reads one number of an item: its syntax, then its limit.
int ParseNumber(const WCHAR* text, size_t length, uint32_t* value) {
  // Syntax comes first, so ReadNumber sees nothing but digits.
  if (const int code = CheckPageNumber(text, length); code != 0) {
    return code;
  }
  const uint64_t read = ReadNumber(text, length);
  if (read > g_maxPage) {
    return kPageRangeTooHigh;
  }
  *value = static_cast<uint32_t>(read);
  return 0;
}

// The first fault in text order decides: the first number is checked and
// read in full before the last one is looked at.
int ParseItem(const WCHAR* item, size_t length, PAGERANGE* range) {
  // Splits at the first hyphen only: in "3-5-7" the last number is "5-7", whose hyphen then gives
  // kPageRangeTwoHyphens. Without a hyphen both ends read the same text, so "4" becomes {4, 4};
  // "8-3" is turned round to {3, 8}.
  const WCHAR* hyphen = static_cast<const WCHAR*>(wmemchr(item, L'-', length));
  const size_t firstLength = hyphen != nullptr ? static_cast<size_t>(hyphen - item) : length;
  const WCHAR* lastText = hyphen != nullptr ? hyphen + 1 : item;
  const size_t lastLength = hyphen != nullptr ? length - firstLength - 1 : length;
  uint32_t a = 0, b = 0;
  if (const int code = ParseNumber(item, firstLength, &a); code != 0) {
    return code;
  }
  if (const int code = ParseNumber(lastText, lastLength, &b); code != 0) {
    return code;
  }
  *range = {std::min(a, b), std::max(a, b)};
  return 0;
}

}  // namespace

void SetPageRangeLimits(uint32_t maxPage, uint32_t maxTotal) {
  g_maxPage = maxPage;
  g_maxTotal = maxTotal;
}

int CheckPageListChars(const WCHAR* text, size_t length, const WCHAR* allowed) {
  if (length == 0) {
    return kPageRangeNumberMissing;
  }
  for (size_t i = 0; i < length; ++i) {
    if (!IsIn(text[i], allowed)) {
      return text[i] == L',' ? kPageRangeEmptyItem : text[i] == L'-' ? kPageRangeTwoHyphens : kPageRangeBadChar;
    }
  }
  return 0;
}

int CheckPageNumber(const WCHAR* text, size_t length) {
  if (const int code = CheckPageListChars(text, length, L"0123456789"); code != 0) {
    return code;
  }
  // The length is at least 1 here, as an empty text was refused above. Any leading zero is
  // refused, "07" as well as "0".
  return text[0] == L'0' ? kPageRangeZero : 0;
}

int ParsePageList(const WCHAR* text, std::vector<PAGERANGE>* ranges) {
  const size_t length = wcslen(text);
  // The whole text is scanned before any item is read, so a bad character outranks earlier faults:
  // "0,x" gives kPageRangeBadChar and not kPageRangeZero.
  for (size_t i = 0; i < length; ++i) {
    if (!IsIn(text[i], L"0123456789-,")) {
      return kPageRangeBadChar;
    }
  }
  size_t at = 0;
  while (at < length) {
    const WCHAR* comma = static_cast<const WCHAR*>(wmemchr(text + at, L',', length - at));
    const size_t end = comma != nullptr ? static_cast<size_t>(comma - text) : length;
    // Met with a comma at the start or two in a row, as in ",2" or "2,,4".
    if (end == at) {
      return kPageRangeEmptyItem;
    }
    PAGERANGE range{};
    if (const int code = ParseItem(text + at, end - at, &range); code != 0) {
      return code;
    }
    // Ranges are appended, and those read before a fault stay in the vector.
    ranges->push_back(range);
    at = end + 1;  // a comma at the very end ends the list
  }
  return 0;
}

bool ComparePageRanges(const PAGERANGE& a, const PAGERANGE& b) {
  return a.first != b.first ? a.first < b.first : a.last < b.last;
}

void MergePageRanges(std::vector<PAGERANGE>* ranges) {
  if (ranges->size() < 2) {
    return;
  }
  // Goes from the back, so erasing entry i + 1 does not shift the entries still to be visited, and
  // a joined range is next compared with the one before it.
  for (size_t i = ranges->size() - 1; i-- > 0;) {
    PAGERANGE& r = (*ranges)[i];
    const PAGERANGE& next = (*ranges)[i + 1];
    // The + 1 joins adjacent pages: {2, 4} and {5, 9} become {2, 9}. In 64 bits it cannot wrap at
    // the highest uint32_t.
    if (static_cast<uint64_t>(next.first) <= static_cast<uint64_t>(r.last) + 1) {
      r.first = std::min(r.first, next.first);
      r.last = std::max(r.last, next.last);
      ranges->erase(ranges->begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
}

std::vector<PAGERANGE> FindPageOverlaps(const std::vector<PAGERANGE>& sorted) {
  std::vector<PAGERANGE> shared;
  for (size_t i = 0; i < sorted.size(); ++i) {
    // Compares each pair and not just neighbours, since a wide range can reach past the next one:
    // {1, 10}, {2, 3}, {5, 6} shares {2, 3} and {5, 6}. A page in three ranges is reported more
    // than once, so the caller sorts and merges the result.
    for (size_t j = i + 1; j < sorted.size(); ++j) {
      const uint32_t first = std::max(sorted[i].first, sorted[j].first);
      const uint32_t last = std::min(sorted[i].last, sorted[j].last);
      if (first <= last) {
        shared.push_back({first, last});
      }
    }
  }
  return shared;
}

int FormatPageRanges(const std::vector<PAGERANGE>& ranges, std::wstring* text) {
  text->clear();
  for (const PAGERANGE& r : ranges) {
    WCHAR item[kItemChars + 1] = {};
    const WCHAR* comma = text->empty() ? L"" : L",";
    const int n = r.first == r.last ? swprintf(item, kItemChars + 1, L"%ls%u", comma, r.first)
                                    : swprintf(item, kItemChars + 1, L"%ls%u-%u", comma, r.first, r.last);
    // swprintf returns a negative value when the item does not fit, so a cut item is not appended.
    if (n < 0 || static_cast<size_t>(n) > kItemChars) {
      return kPageRangeFormat;
    }
    text->append(item);
  }
  return 0;
}

int NormalizePageRange(WCHAR* text, WCHAR** overlap) {
  if (overlap != nullptr) {
    *overlap = nullptr;
  }
  // A buffer without its terminator within 161 characters is no page list.
  if (text == nullptr || overlap == nullptr || text[0] == L'\0' || wcsnlen(text, kPageListChars) == kPageListChars) {
    return kPageRangeNoList;
  }
  try {
    std::vector<PAGERANGE> ranges;
    if (const int code = ParsePageList(text, &ranges); code != 0) {
      return code;
    }
    if (ranges.empty()) {
      return kPageRangeNoList;
    }
    std::sort(ranges.begin(), ranges.end(), ComparePageRanges);
    // Has to run before the merge below, which would swallow the repeats: "2-5,4" shares {4, 4},
    // and `overlap` receives "4".
    std::vector<PAGERANGE> shared = FindPageOverlaps(ranges);
    if (!shared.empty()) {
      std::sort(shared.begin(), shared.end(), ComparePageRanges);
      MergePageRanges(&shared);
      std::wstring sharedText;
      if (const int code = FormatPageRanges(shared, &sharedText); code != 0) {
        return code;
      }
      // With GMEM_FIXED the returned handle is the address itself, so it can be written without
      // GlobalLock.
      auto* copy = static_cast<WCHAR*>(GlobalAlloc(GMEM_FIXED, (sharedText.size() + 1) * sizeof(WCHAR)));
      if (copy == nullptr) {
        return kPageRangeNoMemory;
      }
      wmemcpy(copy, sharedText.c_str(), sharedText.size() + 1);
      *overlap = copy;
      return kPageRangeOverlap;
    }
    uint64_t total = 0;
    for (const PAGERANGE& r : ranges) {
      // Both ends count: "2,4,6-10" gives 1 + 1 + 5 = 7. No page is in two ranges by now, so none
      // is counted twice.
      total += static_cast<uint64_t>(r.last) - r.first + 1;
    }
    if (total > g_maxTotal) {
      return kPageRangeTooMany;
    }
    MergePageRanges(&ranges);
    std::wstring canonical;
    if (const int code = FormatPageRanges(ranges, &canonical); code != 0) {
      return code;
    }
    // Joining does not lengthen a list, as "1,2" becoming "1-2" shows; the cap leaves room for the
    // terminator in kPageListChars.
    const size_t n = std::min(canonical.size(), kPageListChars - 1);
    wmemcpy(text, canonical.c_str(), n);
    text[n] = L'\0';
    return kPageRangeOk;
  } catch (const std::bad_alloc&) {
    return kPageRangeNoMemory;
  }
}
