#include "dproc/uni/sheet/hints/stop_icon_table.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include "common/handles/held_handle.h"

namespace {

constexpr int32_t kIconIds[kStopIconRows] = {
    1115, 1110, 1108, 1111, 2242, 1140, 1195, 1196, 1615, 1112, 1125, 1113, 2211, 2212, 2279, 1407, 1608, 1399, 1425,
    1891, 1217, 1151, 1152, 1153, 2277, 2278, 1158, 1160, 2214, 1154, 1155, 2216, 2215, 2217, 2218, 2219, 2220, 2280,
    2221, 2281, 2282, 1120, 2222, 1219, 1197, 1192, 1643, 1117, 1119, 1297, 2213, 1167, 2257, 2259, 1168, 2343, 2349,
    2351, 2354, 2346, 1503, 1402, 1403, 1601, 1505, 1508, 1400, 1401, 1594, 1510, 1512, 1515, 1518, 1587, 1521, 1482,
    1527, 1629, 1486, 1530, 1529, 1640, 1464, 1881, 1120, 1122, 1548, 1927, 1929, 2194, 2192, 2193, 2191, 2195, 2196,
    2340, 2197, 2198, 2199, 2203, 2204, 2205, 2206, 2210, 2200, 2201, 2202, 2207, 2208, 2303, 2209, 1995, 2223, 2224,
    2226, 2230, 2231, 2232, 2233, 2236, 2260, 2264, 2262, 2528, 2271, 2518, 2519, 2520, 2521, 2283, 2284, 2285, 2316,
    2502, 2503, 2513, 2514, 2515, 2504, 2523, 2522, 2532, 2533, 2534, 2535};

// Icons that inform rather than stop (bitmaps 202/203).
constexpr int32_t kInformationIcons[] = {2279, 2217, 2218, 2222, 1219, 1197, 1192, 1927, 2194, 2192, 2193, 2191, 2195,
                                         2196, 2340, 2200, 2201, 2202, 2207, 2208, 2303, 1995, 2236, 2260, 2264, 2262,
                                         2528, 2271, 2518, 2519, 2521, 2283, 2284, 2503, 2523, 2532, 2533, 2534, 2535};
constexpr int32_t kPairedIcons405[] = {2226, 2231, 2232, 2233};

STOPICONINFO g_icons[kStopIconRows + 1];

template <size_t N>
bool Contains(const int32_t (&list)[N], int32_t id) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Sets every field but the reason's text after its terminator: a row is
// mostly its reason buffer, and clearing the whole table made a fresh
// process touch over a megabyte of memory before its first page was shown.
void BuildRow(STOPICONINFO& row, int32_t id) {
  row.position = RECT{};
  row.id = id;
  row.shown = 0;
  row.flags = 0;
  row.tooltip = nullptr;
  row.reason[0] = L'\0';
  if (Contains(kInformationIcons, id)) {
    row.bitmap = 202;
    row.mask = 203;
  } else if (Contains(kPairedIcons405, id)) {
    row.bitmap = 405;
    row.mask = 406;
  } else if (id == 1929) {
    row.bitmap = 403;
    row.mask = 404;
  } else {
    row.bitmap = 198;
    row.mask = 199;
  }
}

bool g_built = false;

void EnsureBuilt() {
  if (!g_built) {
    ResetStopIconTable();
  }
}

}  // namespace

STOPICONINFO* StopIconTable() {
  EnsureBuilt();
  return g_icons;
}

void ResetStopIconTable() {
  for (int i = 0; i < kStopIconRows; ++i) {
    BuildRow(g_icons[i], kIconIds[i]);
  }
  std::memset(&g_icons[kStopIconRows], 0, sizeof(STOPICONINFO));
  g_built = true;
}

void ResetStopIconReason(STOPICONINFO& row) {
  row.shown = 0;
  row.flags = 0;
  row.reason[0] = L'\0';
}

void ResetStopIconReasons() {
  EnsureBuilt();
  for (STOPICONINFO* row = g_icons; row->id != 0; ++row) ResetStopIconReason(*row);
}

void DestroyStopIconToolWnds() {
  // Tool windows exist only in a built table: a detach that never built one
  // has none to destroy and builds nothing.
  if (!g_built) return;
  // A page's icons share one window: the first of them destroys it, the
  // others find it gone.
  for (STOPICONINFO* row = g_icons; row->id != 0; ++row) {
    if (row->tooltip != nullptr && IsWindow(row->tooltip)) ReleaseHeld<WindowHandle>(row->tooltip);
    row->tooltip = nullptr;
  }
}

int IsStopIconHidden(int iconId) {
  EnsureBuilt();
  for (const STOPICONINFO* row = g_icons; row->id != 0; ++row) {
    if (row->id == iconId) {
      return row->shown != 0 ? 0 : 1;
    }
  }
  return 1;
}
