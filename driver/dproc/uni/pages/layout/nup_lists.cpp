/*
 * Turns option rows into list items and a selected item back into record fields. An item's data is
 * the address of its row's head, so the row tables must outlive the lists that show them. A new
 * N-up choice is written to the record and to the host's item first and put to the rules
 * afterwards; the callback given to RunChangeRules puts back the old value, page order and
 * selection.
 */
#include "dproc/uni/pages/layout/nup_lists.h"

#include <compstui.h>

#include <cstring>

#include "common/features/option_tables.h"
#include "common/settings/duplex_rules.h"
#include "common/oemdev/record_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/layout/nup_table.h"

namespace {

// The host's N-up option name for "no N-up".
constexpr WORD kHostNupNone = 64865;

// Page orders of a layout class: 0 two pages on portrait paper, 1 two pages
// on landscape paper, 2 four pages and more (-1, no N-up, takes class 0).
bool OrderInClass(int32_t order, int layoutClass) {
  switch (layoutClass) {
    case 1:
      return order == 2 || order == 3;
    case 2:
      return order >= 4 && order <= 7;
    default:
      return order == 0 || order == 1;
  }
}

template <typename Row>
std::wstring RowText(const Row& row) {
  // The name is read with a bound because it may fill its field without an end mark; a row without
  // a name shows its keyword instead.
  std::wstring text(row.name, wcsnlen(row.name, kOptionNameChars));
  if (text.empty()) text.assign(row.head.keyword, row.head.keyword + strnlen(row.head.keyword, 32));
  return text;
}

}  // namespace

void TakeNupValue(OEMDEV& oem, int value) {
  oem.nNup = static_cast<uint8_t>(value);
  // Posters 7, 8 and 9 give 2, 3 and 4; other values give 1.
  oem.byPosterPages = static_cast<uint8_t>(IsPosterNupValue(value) ? value - 5 : 1);
}

void FillNupList(PAGEENV& env, int id) {
  DlgView& v = env.view;
  v.ClearItems(id);
  const bool posters = env.desc.sw(DevSwitch::Poster) != 0;
  for (const OPTIONITEM146* row = GetNupTable(env.context); row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (IsPosterNupValue(row->head.value) && !posters) continue;
    // SyncHostNupItem casts this address back to the row, which works only while the head is the
    // row's first member.
    v.AddItem(id, RowText(*row), reinterpret_cast<LPARAM>(&row->head));
  }
}

void FillPageOrderList(PAGEENV& env, int id) {
  DlgView& v = env.view;
  const int layoutClass = GetNupLayoutClass(*env.oem);
  v.ClearItems(id);
  for (OPTIONITEM144* row = g_opt_NupStyle; row->head.keyword[0] != '\0'; ++row) {
    if (OrderInClass(row->head.value, layoutClass)) v.AddItem(id, RowText(*row), reinterpret_cast<LPARAM>(&row->head));
  }
  SelectByValue(v, id, env.oem->nPageLayout);
}

void SyncHostNupItem(PAGEENV& env, int id) {
  WORD name = kHostNupNone;
  if (env.oem->bNup != 0) {
    const int sel = env.view.GetSel(id);
    const auto* row = sel != kNoItem ? reinterpret_cast<const OPTIONITEM146*>(env.view.ItemData(id, sel)) : nullptr;
    // A row whose hostNameId is 0 sends the same name as no N-up at all.
    name = row != nullptr && row->hostNameId != 0 ? row->hostNameId : kHostNupNone;
  }
  env.services.SetHostItemByName(DMPUB_NUP, MAKEINTRESOURCEW(name));
}

bool ChangeNupChoice(PAGEENV& env, int id) {
  LPARAM value = 0;
  if (!SelectedValue(env.view, id, &value)) return false;
  OEMDEV& oem = *env.oem;
  SESSIONWORK* work = GetSessionWork(env.context);
  const uint8_t oldNup = oem.nNup;
  const uint8_t oldOrder = oem.nPageLayout;
  if (work != nullptr) {
    // The old values are held while the rules run and released below, whichever way the rules
    // decide.
    work->viewHold.nupOp = {1, oldNup};
    work->viewHold.nupStyle = {1, oldOrder};
  }
  TakeNupValue(oem, static_cast<int>(value));
  SyncHostNupItem(env, id);
  NormalizeNupStyle(&oem);
  RunChangeRules(env, id, [&] {
    oem.nNup = oldNup;
    oem.nPageLayout = oldOrder;
    SelectByValue(env.view, id, oem.nNup);
  });
  if (work != nullptr) {
    work->viewHold.nupOp = {0, 0};
    work->viewHold.nupStyle = {0, 0};
  }
  // Compared after the rules have run, so a refused choice counts as no change.
  return oem.nNup != oldNup;
}
