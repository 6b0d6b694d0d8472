#include "dproc/uni/constraints/win32/enable_feature_control.h"

#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/constraints/constraints_attach.h"

bool IsDisabledByRules(int32_t pageId, int32_t controlId) {
  for (const UIFEATURE& row : LibraryConstraintEngine().table.rows) {
    if (row.controlId != controlId) continue;
    for (int32_t page : row.pages) {
      if (pageId == 0 || page == pageId) return row.disabled != 0;
    }
  }
  return false;
}

int EnableFeatureControl(HWND window, int32_t pageId, int32_t controlId, int flag) {
  HWND control = GetDlgItem(window, controlId);
  if (flag == 0 || IsDisabledByRules(pageId, controlId)) {
    if (control != nullptr) EnableWindow(control, FALSE);
    return 0;
  }
  if (control != nullptr) EnableIfVisible(control, TRUE);
  return 1;
}
