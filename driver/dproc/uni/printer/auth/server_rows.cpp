/*
 * Builds a dialog's server rows from the model's table, overlays the names the device reports, and
 * fills the list from the result. The rows are plain copies, so the overlay leaves the model's
 * table untouched.
 */
#include "dproc/uni/printer/auth/server_rows.h"

#include <algorithm>
#include <cstring>

#include "common/contracts/dxlk_records.h"
#include "common/features/option_tables.h"
#include "dproc/uni/sheet/devicereads/device_text.h"

namespace {

constexpr size_t kNameChars = 47;

}  // namespace

std::vector<SERVERROW> ModelServerRows() {
  std::vector<SERVERROW> rows;
  for (const OPTIONITEM145& row : g_opt_ServerSetting) {
    if (row.head.keyword[0] == '\0') break;
    const size_t length = wcsnlen(row.name, std::size(row.name));
    rows.push_back({static_cast<int16_t>(row.head.value), std::wstring(row.name, std::min(length, kNameChars)), false});
  }
  return rows;
}

void UpdateServerRows(std::vector<SERVERROW>& rows, const DXLKCAPABILITY& capability) {
  // Bounds the device's count to the record's array before it is used as an index.
  const int count = std::clamp<int>(capability.serverCount, 0, kDxlkMaxServers);
  int cursor = 0;
  for (size_t i = 0; i < rows.size() && cursor < count; ++i) {
    const DXLKSERVERENTRY& entry = capability.servers[cursor];
    // Both lists are walked once: with entries 2 and 5, row index 0 is passed over, index 1 takes
    // entry 2 and index 4 takes entry 5. An entry out of ascending order would hold the cursor and
    // leave the rest unmatched.
    if (entry.number != static_cast<int16_t>(i + 1)) continue;
    rows[i].registered = true;
    rows[i].name = DeviceFieldText(entry.name, sizeof entry.name, kNameChars);
    ++cursor;
  }
}

void FillServerList(DlgView& view, int id, const std::vector<SERVERROW>& rows, int16_t chosen) {
  view.ClearItems(id);
  int selection = kNoItem;
  for (const SERVERROW& row : rows) {
    if (row.registered && row.name.empty()) continue;
    const int index = view.AddItem(id, row.registered ? L"*" + row.name : row.name, row.value);
    // With duplicate values the first entry wins.
    if (selection == kNoItem && row.value == chosen) selection = index;
  }
  view.SetSel(id, selection);
}
