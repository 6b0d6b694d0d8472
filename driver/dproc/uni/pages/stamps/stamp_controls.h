// The stamp dialogs' one way of taking a list's choice or a check box into
// a field of the record: the new value written, the rules run over the
// control, and the old value and the control put back when they refuse it.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"

// False (nothing changed) when the list has no choice.
template <typename T>
bool TakeListChoice(PAGEENV& env, int id, T& field) {
  LPARAM value = 0;
  if (!SelectedValue(env.view, id, &value)) return false;
  const T old = field;
  field = static_cast<T>(value);
  RunChangeRules(env, id, [&] {
    field = old;
    SelectByValue(env.view, id, static_cast<LPARAM>(old));
  });
  return true;
}

template <typename T>
void TakeCheck(PAGEENV& env, int id, T& field) {
  const T old = field;
  field = env.view.GetCheck(id) == BST_CHECKED ? 1 : 0;
  RunChangeRules(env, id, [&] {
    field = old;
    env.view.SetCheck(id, old != 0 ? BST_CHECKED : BST_UNCHECKED);
  });
}
