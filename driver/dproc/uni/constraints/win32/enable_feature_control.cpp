/*
 * Decides whether a control may be enabled from the disabled marks in the shared constraint table,
 * which this code only reads. Both queries run the same scan, whose companions flag picks the
 * strict or the wide match. Enabling uses the strict one.
 */
#include "dproc/uni/constraints/win32/enable_feature_control.h"

#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/constraints/constraints_attach.h"

namespace {

bool HeldByRules(int32_t pageId, int32_t controlId, bool companions) {
  for (const UIFEATURE& row : LibraryConstraintEngine().table.rows) {
    bool names = row.controlId == controlId;
    for (int32_t id : row.related) {
      if (id == 0 || !companions) break;
      names = names || id == controlId;
    }
    if (!names) continue;
    for (int32_t page : row.pages) {
      // Page id 0 matches at the first page the row lists.
      if (pageId != 0 && page != pageId) continue;
      // Without companions the first row matching control and page decides, even when a later one
      // is disabled.
      if (!companions) return row.disabled != 0;
      if (row.disabled != 0) return true;
      break;
    }
  }
  return false;
}

}  // namespace

bool IsDisabledByRules(int32_t pageId, int32_t controlId) { return HeldByRules(pageId, controlId, false); }

bool IsGreyedByRules(int32_t pageId, int32_t controlId) { return HeldByRules(pageId, controlId, true); }

int EnableFeatureControl(HWND window, int32_t pageId, int32_t controlId, int flag) {
  HWND control = GetDlgItem(window, controlId);
  if (flag == 0 || IsDisabledByRules(pageId, controlId)) {
    if (control != nullptr) EnableWindow(control, FALSE);
    return 0;
  }
  if (control != nullptr) EnableIfVisible(control, TRUE);
  return 1;
}
