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

bool ToolTipRowHasText(int row) { return !MessageRow(MsgBlock::ToolTip, row).empty(); }

bool EmfSpoolOnOldConnection(const STOPICONFACTS& f) {
  return f.factsCollected && BeforeNt6Connection(f) && f.standAlone && f.emfSpoolFeature && f.devEmfSpool != 0 &&
         ToolTipRowHasText(304);
}

STOPICONEFFECTS ApplyBuiltinStopIcons(const STOPICONFACTS& facts, bool (*hasControl)(void* ctx, int id), void* ctx) {
  STOPICONEFFECTS effects;
  for (STOPICONINFO* icon = StopIconTable(); icon->id != 0; ++icon) {
    if (!hasControl(ctx, icon->id)) {
      continue;
    }
    if (const STOPICONRULE* rule = FindStopIconRule(icon->id)) {
      STOPICONROW row{*icon};
      rule->apply(facts, row, effects);
    }
  }
  return effects;
}

bool IsOhpInterleaveAllowed() { return g_ohpInterleaveAllowed; }

void SetOhpInterleaveAllowed(bool allowed) { g_ohpInterleaveAllowed = allowed; }
