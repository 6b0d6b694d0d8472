/*
 * Marks the staple and punch rows that clash with the current binding side.
 */
#include "dproc/uni/pages/protocol/finish_positions.h"

#include "common/settings/sheet_rules.h"
#include "dproc/uni/constraints/constraint_marks.h"

namespace {

void MaskRows(POSITIONROW* rows, int code) {
  for (POSITIONROW* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (IsPositionRuledOut(*row, code)) SetRowConstrained(&row->head, 1);
  }
}

}  // namespace

bool IsPositionRuledOut(const POSITIONROW& row, int bindingCode) {
  if (bindingCode < kBindingLeft || bindingCode > kBindingTop) return false;
  // Each side has one flag, four entries apart, and nonzero means ruled out: left (15) reads index
  // 0, right (16) index 4 and top (17) index 8.
  return row.positions[(bindingCode - kBindingLeft) * 4] != 0;
}

int MaskFinishingPositions(const DEVDESC& desc, const OEMDEV& oem, SESSIONWORK* work) {
  if (desc.sw(DevSwitch::BindingEdge) != 0) return 1;
  const int code = GetBindingEdge(desc, oem.nOrientation, oem);
  ActiveConstraintMarks marks(work);
  MaskRows(desc.StapleRows, code);
  MaskRows(desc.HolePunchRows, code);
  return 1;
}
