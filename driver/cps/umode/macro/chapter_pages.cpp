/*
 * Expands a page list by marking each page in a table indexed by page number and then printing the
 * marked ones in order. The table is what sorts the pages and removes duplicates and overlaps.
 */
#include "cps/umode/macro/chapter_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<long, long>;  // first, last

// "1,3-5,9" gives (1,1), (3,5), (9,9). Empty items are skipped, and an item without digits reads
// as page 0, which is dropped later.
std::vector<Range> ReadRanges(const char* text) {
  std::vector<Range> ranges;
  std::string all(text);
  size_t start = 0;
  while (start <= all.size()) {
    size_t comma = all.find(',', start);
    if (comma == std::string::npos) comma = all.size();
    const std::string item = all.substr(start, comma - start);
    if (!item.empty()) {
      // A hyphen before the first digit is the number's sign.
      const size_t digit = item.find_first_of("0123456789");
      const size_t hyphen = digit == std::string::npos ? std::string::npos : item.find('-', digit);
      const long first = strtol(item.c_str(), nullptr, 10);
      const long last = hyphen == std::string::npos ? first : strtol(item.c_str() + hyphen + 1, nullptr, 10);
      ranges.emplace_back(first, last);
    }
    start = comma + 1;
  }
  return ranges;
}

}  // namespace

void FormatOptionIdList(const void* /*page_rows*/, size_t /*row_count*/, const char* text, char* out, size_t size) {
  if (text == nullptr || text[0] == '\0' || out == nullptr || size == 0) return;
  std::vector<Range> ranges = ReadRanges(text);
  long last_page = 0;
  for (const Range& r : ranges) last_page = std::max(last_page, r.second);
  // Limited before the table is allocated, so "1-999999999" costs 32768 entries and not a billion.
  last_page = std::min(last_page, kMaxChapterPage);

  std::vector<bool> marked;
  try {
    marked.assign(static_cast<size_t>(std::max(last_page, 0L)) + 1, false);
  } catch (const std::bad_alloc&) {
    return;
  }
  // A range whose end lies below its start, such as "5-3", marks nothing.
  for (const Range& r : ranges)
    for (long page = std::max(r.first, 1L); page <= std::min(r.second, last_page); ++page) marked[page] = true;

  out[0] = '\0';
  size_t used = 0;
  for (long page = 1; page <= last_page; ++page) {
    if (!marked[page]) continue;
    char item[24];
    const int length = snprintf(item, sizeof(item), used == 0 ? "%ld" : ",%ld", page);
    // The length includes the comma, and one byte is kept for the zero. With size 6, "1,3-5,9"
    // ends as "1,3,4": five characters and the zero.
    if (used + static_cast<size_t>(length) + 1 > size) break;
    memcpy(out + used, item, static_cast<size_t>(length) + 1);
    used += static_cast<size_t>(length);
    if (used + 1 == size) break;
  }
}
