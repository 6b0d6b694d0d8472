// Colour option lists rebuilt from the device data file: one row per item in
// file order, each with the built-in value of its keyword or its position.
#include "common/features/colour_lists.h"

#include <cstring>
#include <vector>

#include "common/features/option_item.h"
#include "common/features/option_tables.h"
#include "common/features/xqf_items.h"
#include "common/xqf/xqf_walk.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144

OPTIONITEM144 g_opt_Text_RGBProf_Short[3] = {O144("Text_DeviceRGB", 0), O144("Text_sRGB", 1), END144};
OPTIONITEM144 g_opt_Img_RGBProf_Short[3] = {O144("Img_DeviceRGB", 0), O144("Img_sRGB", 1), END144};
OPTIONITEM144 g_opt_Graph_RGBProf_Short[3] = {O144("Graph_DeviceRGB", 0), O144("Graph_sRGB", 1), END144};

namespace {

enum class ValueRule { BuiltIn, Position };

struct ColourList {
  const char* section;
  OPTIONITEM144* table;
  size_t capacity;  // options before the end row
  ValueRule rule;
  OPTIONITEM144* shortList = nullptr;  // the first two rows again, or null
};

constexpr size_t kShortListRows = 2;
// Keys that are only compared are read up to this length.
constexpr size_t kDestinationKeyChars = 128;

// The short list takes the table's first rows and its own end row.
void FillShortList(const ColourList& list) {
  if (list.shortList == nullptr) return;
  std::memset(list.shortList, 0, sizeof(OPTIONITEM144) * (kShortListRows + 1));
  for (size_t i = 0; i < kShortListRows && list.table[i].head.keyword[0] != '\0'; ++i) {
    list.shortList[i] = list.table[i];
  }
  for (size_t i = 0; i <= kShortListRows; ++i) list.shortList[i].head.rowSize = sizeof(OPTIONITEM144);
}

// The built-in value of `keyword` among the table's compiled options; 0 when
// it is not one of them (keywords compare whole, ignoring case).
int32_t BuiltInValue(const std::vector<OPTIONITEM144>& compiled, const char* keyword) {
  for (const OPTIONITEM144& row : compiled) {
    if (row.head.keyword[0] != '\0' && XqfNameEquals(row.head.keyword, keyword)) {
      return row.head.value;
    }
  }
  return XqfNameEquals(keyword, "Color_Disable") ? 9 : 0;
}

void Rebuild(XQFHANDLE* file, const ColourList& list, bool clearWhenAbsent) {
  XqfItems items;
  if (!XqfOpenItems(file, list.section, &items)) {
    if (clearWhenAbsent) {
      std::memset(list.table, 0, sizeof(OPTIONITEM144) * (list.capacity + 1));
      list.table[0].head.rowSize = sizeof(OPTIONITEM144);
      FillShortList(list);
    }
    return;
  }
  const std::vector<OPTIONITEM144> compiled(list.table, list.table + list.capacity + 1);
  std::memset(list.table, 0, sizeof(OPTIONITEM144) * (list.capacity + 1));
  size_t rows = 0;
  for (DWORD i = 0; i < items.count && rows < list.capacity; ++i) {
    const DWORD item = XqfItemAt(file, items, i);
    const xqf::ItemHead head = ReadItemHead(file, item);
    OPTIONITEM144& row = list.table[rows];
    if (item == 0 || !ReadItemKey(file, head.key, row.head.keyword, sizeof row.head.keyword)) {
      continue;
    }
    row.head.rowSize = sizeof(OPTIONITEM144);
    row.head.value =
        list.rule == ValueRule::Position ? static_cast<int32_t>(i) : BuiltInValue(compiled, row.head.keyword);
    row.head.iconId = kConstrainedIconId;
    ReadItemText(file, head.textW, row.name, kOptionNameChars);
    ++rows;
  }
  list.table[rows].head.rowSize = sizeof(OPTIONITEM144);  // end row
  FillShortList(list);
}

template <size_t N>
ColourList List(const char* section, OPTIONITEM144 (&table)[N], ValueRule rule, OPTIONITEM144* shortList = nullptr) {
  return {section, table, N - 1, rule, shortList};
}

}  // namespace

void RebuildColourLists(XQFHANDLE* file) {
  const ColourList lists[] = {
      List("ColorSetting", g_opt_ColorSetting, ValueRule::BuiltIn),
      List("RGBProf", g_opt_RGBProf, ValueRule::Position),
      List("Text_RGBProf", g_opt_Text_RGBProf, ValueRule::BuiltIn, g_opt_Text_RGBProf_Short),
      List("Img_RGBProf", g_opt_Img_RGBProf, ValueRule::BuiltIn, g_opt_Img_RGBProf_Short),
      List("Text_RGBColorMatch", g_opt_Text_RGBColorMatch, ValueRule::BuiltIn),
      List("Img_RGBColorMatch", g_opt_Img_RGBColorMatch, ValueRule::BuiltIn),
      List("Graph_RGBColorMatch", g_opt_Graph_RGBColorMatch, ValueRule::BuiltIn),
      List("Text_RGBGray", g_opt_Text_RGBGray, ValueRule::BuiltIn),
      List("Img_RGBGray", g_opt_Img_RGBGray, ValueRule::BuiltIn),
      List("Graph_RGBGray", g_opt_Graph_RGBGray, ValueRule::BuiltIn),
      List("Text_Halftone", g_opt_Text_Halftone, ValueRule::BuiltIn),
      List("Img_Halftone", g_opt_Img_Halftone, ValueRule::BuiltIn),
      List("Graph_Halftone", g_opt_Graph_Halftone, ValueRule::BuiltIn),
      List("SimulationProf", g_opt_SimulationProf, ValueRule::Position),
      List("DestinationProf", g_opt_DestinationProf, ValueRule::Position),
      List("Simu_CMYKGray", g_opt_Simu_CMYKGray, ValueRule::Position),
  };
  for (const ColourList& list : lists) {
    Rebuild(file, list, false);
  }
  // The graphics family's source list is cleared even when the file lacks it.
  Rebuild(file, List("Graph_RGBProf", g_opt_Graph_RGBProf, ValueRule::BuiltIn, g_opt_Graph_RGBProf_Short), true);
}

BOOL ReadDestinationList(XQFHANDLE* h, int kind) {
  const char* section = nullptr;
  OPTIONITEM144* rows = nullptr;
  switch (kind) {
    case kDestinationText:
      section = "Text_Destination", rows = g_opt_Text_Destination;
      break;
    case kDestinationImage:
      section = "Img_Destination", rows = g_opt_Img_Destination;
      break;
    case kDestinationGraphics:
      section = "Graph_Destination", rows = g_opt_Graph_Destination;
      break;
    default:
      return FALSE;
  }
  const OPTIONITEM144 saved = rows[0];
  std::memset(rows, 0, 2 * sizeof(OPTIONITEM144));
  XqfItems list{};
  if (!XqfOpenItems(h, section, &list)) return FALSE;
  // The list has room for its one option: only the first item naming it is taken.
  for (DWORD i = 0; i < list.count; ++i) {
    const xqf::ItemHead head = ReadItemHead(h, XqfItemAt(h, list, i));
    char key[kDestinationKeyChars];
    if (!ReadItemKey(h, head.key, key, sizeof key) || !XqfNameEquals(key, saved.head.keyword)) continue;
    OPTIONITEM144& row = rows[0];
    row.head.rowSize = sizeof(OPTIONITEM144);
    std::memcpy(row.head.keyword, saved.head.keyword, sizeof row.head.keyword);
    row.head.value = saved.head.value;
    row.head.iconId = kConstrainedIconId;
    if (!ReadItemText(h, head.textW, row.name, kOptionNameChars)) std::memcpy(row.name, saved.name, sizeof row.name);
    rows[1].head.rowSize = sizeof(OPTIONITEM144);
    break;
  }
  return TRUE;
}
