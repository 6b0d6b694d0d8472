/*
 * Fills the stamp string and pattern lists and translates between their rows and the record. Each
 * item carries the address of its table row, which the read and select functions cast back, so the
 * tables must stay in place while a list shows them. The Choose functions join these parts: read
 * the selection into the record, ask the rules, and on refusal restore the record and then the
 * list.
 */
#include "dproc/uni/pages/stamps/copyprotect/string_lists.h"

#include <string>
#include <vector>

#include "dproc/uni/marks/stamps/copyprotect/device_strings.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

// Null means no selection; callers must test for it before using the row.
const DEVSLOTITEM* SelectedRow(const DlgView& view, int id) {
  const int sel = view.GetSel(id);
  if (sel == kNoItem) return nullptr;
  return reinterpret_cast<const DEVSLOTITEM*>(view.ItemData(id, sel));
}

// Takes the first match in list order and skips items without a row. Without a match the selection
// is cleared, so a stale row cannot be read back later.
template <typename Match>
void SelectFirst(DlgView& view, int id, Match match) {
  for (int i = 0; i < view.ItemCount(id); ++i) {
    const auto* row = reinterpret_cast<const DEVSLOTITEM*>(view.ItemData(id, i));
    if (row != nullptr && match(*row)) {
      view.SetSel(id, i);
      return;
    }
  }
  view.SetSel(id, kNoItem);
}

}  // namespace

void FillDeviceSlotList(DlgView& view, int id, const DEVSLOTITEM* rows) {
  std::vector<ListItem> items;
  // The table ends at the row with an empty keyword. A row that yields no text is skipped, so list
  // positions can differ from table positions.
  for (const DEVSLOTITEM* row = rows; row->option.head.keyword[0] != '\0'; ++row) {
    std::wstring text;
    if (DeviceSlotItemText(*row, &text)) items.push_back({text, reinterpret_cast<LPARAM>(row)});
  }
  // The texts of registered rows change with each load of the device's
  // strings: the list is filled anew each time.
  view.ClearItems(id);
  for (const ListItem& item : items) view.AddItem(id, item.text, item.data);
}

void SelectStampString(DlgView& view, int id, const OEMDEV& oem) {
  SelectFirst(view, id, [&](const DEVSLOTITEM& row) {
    // Fixed and device rows may share a value, so the slot is tested too. With nStampType 1 and
    // nRecordStamp 3 only a device row of value 3 matches, never a fixed row of value 3.
    if (oem.nStampType != 0) return row.deviceSlot != 0 && row.option.head.value == oem.nRecordStamp;
    return row.deviceSlot == 0 && row.option.head.value == oem.nFixedStamp;
  });
}

bool ReadStampString(const DlgView& view, int id, OEMDEV* oem) {
  const DEVSLOTITEM* row = SelectedRow(view, id);
  if (row == nullptr) return false;
  // Only the chosen kind's value is written; the other kind keeps its last one.
  if (row->deviceSlot != 0) {
    oem->nRecordStamp = static_cast<uint8_t>(row->option.head.value);
    oem->nStampType = 1;
  } else {
    oem->nFixedStamp = static_cast<uint8_t>(row->option.head.value);
    oem->nStampType = 0;
  }
  return true;
}

void SelectBackPattern(DlgView& view, int id, const OEMDEV& oem) {
  SelectFirst(view, id, [&](const DEVSLOTITEM& row) {
    return row.deviceSlot != 0 && row.option.head.value == oem.nBackPattern;
  });
}

bool ReadBackPattern(const DlgView& view, int id, OEMDEV* oem) {
  const DEVSLOTITEM* row = SelectedRow(view, id);
  // A row without a device slot is refused, matching SelectBackPattern, which would never select
  // it.
  if (row == nullptr || row->deviceSlot == 0) return false;
  oem->nBackPattern = static_cast<uint8_t>(row->option.head.value);
  return true;
}

int ChooseStampString(PAGEENV& env, int id) {
  // All three are saved because the read changes the type along with one of the values.
  const uint8_t type = env.oem->nStampType, fixed = env.oem->nFixedStamp, record = env.oem->nRecordStamp;
  if (!ReadStampString(env.view, id, env.oem)) return 0;
  return RunChangeRules(env, id, [&] {
    env.oem->nStampType = type;
    env.oem->nFixedStamp = fixed;
    env.oem->nRecordStamp = record;
    // Selects from the record, so the fields must be restored first.
    SelectStampString(env.view, id, *env.oem);
  });
}

int ChooseBackPattern(PAGEENV& env, int id) {
  const uint8_t old = env.oem->nBackPattern;
  if (!ReadBackPattern(env.view, id, env.oem)) return 0;
  return RunChangeRules(env, id, [&] {
    env.oem->nBackPattern = old;
    SelectBackPattern(env.view, id, *env.oem);
  });
}
