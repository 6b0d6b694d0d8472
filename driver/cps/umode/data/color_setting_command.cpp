// The colour-setting command table, section "ColorSettingCommand": entries
// named by a colour choice, each mapping entry names of the macro file to the
// line to write for that choice.
#include <cstring>
#include <new>

#include "cps/umode/data/device_sections.h"
#include "common/xqf/xqf_walk.h"

namespace {

#pragma pack(push, 1)
struct ColorEntryRecord {
  char name[32];
  uint32_t rowCount;
  uint32_t rows;  // rowCount consecutive {key[32], value[32]}
};
#pragma pack(pop)
static_assert(sizeof(ColorEntryRecord) == 40);
static_assert(sizeof(COLORSETTINGROW) == sizeof(xqf::TableRow));

COLORSETTINGENTRY* g_entries = nullptr;

// The rows that lie whole in the file, never more than stored.
DWORD FittingRows(XQFHANDLE* file, const ColorEntryRecord& record) {
  const DWORD size = XqfFileSize(file);
  if (record.rows == 0 || record.rows >= size) return 0;
  const DWORD room = (size - record.rows) / sizeof(xqf::TableRow);
  return record.rowCount < room ? record.rowCount : room;
}

void ReadRows(XQFHANDLE* file, const ColorEntryRecord& record, COLORSETTINGENTRY* entry) {
  const DWORD count = FittingRows(file, record);
  entry->rows = new (std::nothrow) COLORSETTINGROW[count + 1]();
  if (entry->rows == nullptr) return;  // the entry keeps its name and has no rows
  for (DWORD r = 0; r < count; ++r) {
    xqf::TableRow row{};
    if (!XqfReadWhole(file, record.rows + r * sizeof row, sizeof row, &row)) break;
    std::memcpy(entry->rows[r].key, row.name, sizeof entry->rows[r].key - 1);
    std::memcpy(entry->rows[r].value, row.value, sizeof entry->rows[r].value - 1);
  }
}

}  // namespace

void ReadColorSettingCommand(XQFHANDLE* file) {
  XqfItems items;
  if (!XqfOpenItems(file, "ColorSettingCommand", &items)) return;
  FreeColorSettingCommand();
  auto* entries = new (std::nothrow) COLORSETTINGENTRY[items.count + 1]();
  if (entries == nullptr) return;  // the table stays absent
  for (DWORD i = 0; i < items.count; ++i) {
    ColorEntryRecord record{};
    const DWORD at = XqfItemAt(file, items, i);
    // An entry with an empty name would end the table: nothing behind it is read.
    if (at == 0 || !XqfReadWhole(file, at, sizeof record, &record) || record.name[0] == '\0') break;
    std::memcpy(entries[i].name, record.name, sizeof entries[i].name - 1);
    ReadRows(file, record, &entries[i]);
  }
  g_entries = entries;
}

void FreeColorSettingCommand() {
  if (g_entries == nullptr) return;
  for (COLORSETTINGENTRY* e = g_entries; e->name[0] != '\0'; ++e) delete[] e->rows;
  delete[] g_entries;
  g_entries = nullptr;
}

const COLORSETTINGENTRY* ColorSettingCommandTable() { return g_entries; }
