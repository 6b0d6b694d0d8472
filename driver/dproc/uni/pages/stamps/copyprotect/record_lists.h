// A list of a Copy Protect page that shows one field of the record by value:
// filled from its option rows, the row of the field's value selected, the
// selection stored, and a choice made through the constraint rules (the old
// value and selection back when they refuse it).
#pragma once

#include "common/features/option_tables.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/pages/protocol/setting_change.h"

template <typename T>
struct RECORDLIST {
  int id;
  const OPTIONITEM144* rows;
  T OEMDEV::*field;
  bool fullOnly = false;  // selected and stored only by the composite method page of the full dialog
  bool namedOnly = false;  // only the rows the model's data names (the colours a model offers)
};

template <typename T>
void FillRecordList(PAGEENV& env, const RECORDLIST<T>& list) {
  FillFromRows(env.view, list.id, list.rows, list.namedOnly);
}

template <typename T>
void SelectRecordList(PAGEENV& env, const RECORDLIST<T>& list) {
  SelectByValue(env.view, list.id, env.oem->*(list.field));
}

// False when the list has no selection (the field keeps its value).
template <typename T>
bool StoreRecordList(PAGEENV& env, const RECORDLIST<T>& list) {
  LPARAM value = 0;
  if (!SelectedValue(env.view, list.id, &value)) return false;
  env.oem->*(list.field) = static_cast<T>(value);
  return true;
}

template <typename T>
void ChooseRecordList(PAGEENV& env, const RECORDLIST<T>& list) {
  const T old = env.oem->*(list.field);
  if (!StoreRecordList(env, list)) return;
  RunChangeRules(env, list.id, [&] {
    env.oem->*(list.field) = old;
    SelectByValue(env.view, list.id, old);
  });
}
