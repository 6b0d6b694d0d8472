/*
 * Runs the stop-icon conditions of the page rows against one set of facts and gathers their side
 * effects in a single result. Conditions add reason rows through STOPICONROW, which also marks the
 * icon as shown. The interleave flag is kept apart in a file-level variable, so it can be read
 * after the pass.
 */
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

namespace {

bool g_ohpInterleaveAllowed = true;

}  // namespace

void STOPICONROW::Add(int row, bool heading) {
  AppendIconReason(icon, row, heading);
  icon.shown = 1;
}

void STOPICONROW::AddNaming(int row, const std::wstring& name) {
  AppendIconReasonNaming(icon, row, name);
  icon.shown = 1;
}

bool ToolTipRowHasText(int row) { return !MessageRow(MsgBlock::ToolTip, row).empty(); }

bool EmfSpoolOnOldConnection(const STOPICONFACTS& f) {
  return f.factsCollected && BeforeNt6Connection(f) && f.standAlone && f.emfSpoolFeature && f.devEmfSpool != 0 &&
         ToolTipRowHasText(304);
}

STOPICONEFFECTS ApplyBuiltinStopIcons(HWND page, PAGECONTEXT* context, const STOPICONFACTS& facts,
                                      const STOPICONPAGE& icons) {
  STOPICONEFFECTS effects;
  for (size_t i = 0; i < kPageRowCount; ++i) {
    // A page row without stop icons has a null pointer here. The others share `effects`, so a
    // later row can overwrite what an earlier one set.
    if (kPageRows[i]->stopIcons != nullptr) kPageRows[i]->stopIcons(page, context, facts, icons, effects);
  }
  return effects;
}

bool IsOhpInterleaveAllowed() { return g_ohpInterleaveAllowed; }

void SetOhpInterleaveAllowed(bool allowed) { g_ohpInterleaveAllowed = allowed; }
