// The controls of a sign-in dialog that the constraint rules may grey. A
// pass leaves them as the rules want them; the dialog's own enables (the
// authentication kinds, the intervening server) come after it and must
// never switch on a control that a rule greyed.
#pragma once

#include <vector>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Which of `watched` the pass that just ran left greyed.
std::vector<int> ReadRuleGreys(const DlgView& view, const std::vector<int>& watched);
// Greys again the controls the rules greyed, after the dialog's own enables.
void ApplyRuleGreys(DlgView& view, const std::vector<int>& greyed);
