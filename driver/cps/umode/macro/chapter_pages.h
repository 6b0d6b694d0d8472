// The chapter pages of the private settings as the PJL value lists them.
#pragma once

#include <cstddef>

// Pages beyond this are not mapped: no document the device takes has more.
inline constexpr long kMaxChapterPage = 32767;

// Turns `text` ("1,3-5,9", items separated by commas, ranges joined by a
// hyphen) into the ascending list of its pages, each once, as "1,3,4,5,9"
// in `out` (capacity `size`, terminator included). Pages below 1 are
// ignored and pages above kMaxChapterPage are dropped. An empty text leaves
// `out` untouched; a list that does not fit is cut after the last page that
// fits whole.
void FormatOptionIdList(const void* page_rows, size_t row_count, const char* text, char* out, size_t size);
