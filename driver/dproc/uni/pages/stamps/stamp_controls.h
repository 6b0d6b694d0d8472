// The stamp dialogs' one way of taking a list's choice or a check box into
// a field of the record: the new value written, the rules run over the
// control, and the old value and the control put back when they refuse it.
// Also OK's reading of a list, and the table a dialog's commands run from.
#pragma once

#include <windows.h>

#include <cstddef>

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

// OK's reading of a list into its field: false, with the focus on the
// list, when the list has no choice (the field is left as it was).
template <typename T>
bool TakeListForOk(DlgView& v, int id, T& field) {
  LPARAM value = 0;
  if (!SelectedValue(v, id, &value)) {
    v.Focus(id);
    return false;
  }
  field = static_cast<T>(value);
  return true;
}

// A command a dialog acts on: its control, the notification that control
// sends, and the dialog's step for it.
template <typename Dialog>
struct STAMPCOMMAND {
  int id;
  WORD code;
  void (*act)(Dialog& dialog, int id);
};

// The step of the row for `id` and `code`: 1 when one ran, 0 when no row
// is for them (the message is left to the dialog's protocol).
template <typename Dialog, size_t N>
INT_PTR RunStampCommand(Dialog& dialog, const STAMPCOMMAND<Dialog> (&rows)[N], WORD code, WORD id) {
  for (const STAMPCOMMAND<Dialog>& row : rows) {
    if (row.id != id || row.code != code) continue;
    row.act(dialog, id);
    return 1;
  }
  return 0;
}
