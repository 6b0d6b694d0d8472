// Opens the model's ZEPLOR_D.XQF and reads every section and item the way
// the section readers do (header, item list, offset table, item head, key,
// texts, the chain, table rows, range), over and over for a second each with
// and without opening the file every time, and prints the items per second.
//   bench_xqf_read [FILE]
#include <windows.h>

#include <cstdio>

#include "bench_timing.h"
#include "common/xqf/xqf_walk.h"

namespace {

// Reads every section and item of an open file; gives the items read.
size_t ReadAll(XQFHANDLE* h) {
  size_t items = 0;
  XqfSectionWalk walk = XqfSections(h);
  DWORD at = 0;
  char name[33];
  char key[xqf::kKeyChars];
  WCHAR text[xqf::kTextUnits];
  char ascii[xqf::kTextAChars];
  while (XqfNextSection(h, &walk, &at, name)) {
    XqfItems list;
    if (!XqfOpenItemsAt(h, at, &list)) continue;
    xqf::ItemHead head{};
    for (DWORD i = 0; i < list.count; ++i) {
      if (!XqfReadItemHead(h, XqfItemAt(h, list, i), &head)) continue;
      XqfReadStringA(h, head.key, key, sizeof key);
      XqfReadStringW(h, head.textW, text, xqf::kTextUnits);
      XqfReadStringA(h, head.textA, ascii, sizeof ascii);
      ++items;
    }
    XqfChain chain = XqfChainStart(h, list);
    while (XqfChainNext(h, &chain, nullptr, &head)) XqfReadStringA(h, head.key, key, sizeof key);
    XqfRows rows;
    if (XqfOpenRowsAt(h, list, sizeof(xqf::TableRow), &rows)) {
      xqf::TableRow row;
      for (DWORD r = 0; r < rows.count; ++r) items += XqfReadTableRow(h, rows, r, &row);
    }
    int32_t lo, hi, def;
    XqfReadRange(h, at + xqf::kRangeOffset, &lo, &hi, &def);
  }
  return items;
}

size_t OpenReadAllClose(const WCHAR* path) {
  XQFHANDLE* h = XqfOpen(path);
  size_t items = h ? ReadAll(h) : 0;
  XqfClose(h);
  return items;
}

double Seconds(const LARGE_INTEGER& from) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs `round` for about a second (once in the short run); prints items per second and time per round.
template <typename Round>
void Measure(const char* what, Round round) {
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  size_t items = 0, rounds = 0;
  const double least = BenchCount(1.0, 0.0);
  double seconds = 0;
  do {
    items += round();
    ++rounds;
    seconds = Seconds(start);
  } while (seconds < least);
  std::printf("xqf_read: %-34s %12.0f items per second, %9.1f us per round (%zu rounds)\n", what,
              static_cast<double>(items) / seconds, seconds * 1e6 / static_cast<double>(rounds), rounds);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const WCHAR* path = argc > 1 ? argv[1] : L"ZEPLOR_D.XQF";
  XQFHANDLE* h = XqfOpen(path);
  if (!h) {
    std::fprintf(stderr, "%ls: cannot be opened\n", path);
    return 1;
  }
  DWORD size = XqfFileSize(h);
  std::printf("xqf_read: %ls, %lu bytes, %zu items\n", path, size, ReadAll(h));
  Measure("open, read every item, close:", [&] { return OpenReadAllClose(path); });
  Measure("read every item of the open file:", [&] { return ReadAll(h); });
  XqfClose(h);
  return 0;
}
