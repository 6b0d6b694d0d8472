/*
 * Reads back which watched controls stand disabled, skipping ones the dialog lacks, and disables
 * that same list again later.
 */
#include "dproc/uni/printer/auth/rule_greys.h"

std::vector<int> ReadRuleGreys(const DlgView& view, const std::vector<int>& watched) {
  std::vector<int> greyed;
  for (int id : watched) {
    if (view.HasControl(id) && !view.IsEnabled(id)) greyed.push_back(id);
  }
  return greyed;
}

void ApplyRuleGreys(DlgView& view, const std::vector<int>& greyed) {
  for (int id : greyed) view.Enable(id, false);
}
