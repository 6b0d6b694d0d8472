// The built-in stop icons of the Cover Page (the icons are those of the
// stop-icon table).
#include "dproc/uni/pages/finishing/cover_page_row.h"

#include <iterator>

#include "common/resid/dialog_ids.h"

namespace {

// Needs both covers on in a usable booklet, the case in which the page itself disables the back
// cover's tray list.
void BackCoverTray(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.bcoverPrint && f.bookletUsable && f.doubleSides == 3 && f.frontCover && f.backCover) r.Add(131);
}

// Interleaved transparencies with uncollated copies: the choice is cleared.
void OhpInterleave(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS& effects) {
  // Set on every run, then overridden below. Two uncollated copies with transparency media add
  // icon 132, ask for the choice to be cleared and withdraw the permission, even if the row itself
  // was not disabled.
  effects.ohpInterleaveAllowed = !f.ohpInterleaveRowDisabled;
  if (!f.standAlone && f.ohpPrint && f.ohpInterleave && f.trayMediaIsOhp && !f.collate && f.copies >= 2) {
    r.Add(132);
    effects.clearOhpInterleave = true;
    effects.ohpInterleaveAllowed = false;
  }
}

// Demands a sheet that is not stand-alone, while EmfSpool demands a stand-alone one, so icons 311
// and 304 never come from the same facts. Icon 311 is also left out when its tip has no text.
void SeparatePage(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.separatePagePrint && f.factsCollected && f.nt6OrLater && f.printerConnection && !f.standAlone &&
      ToolTipRowHasText(311)) {
    r.Add(311);
  }
}

void EmfSpool(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.standAlone && f.emfSpoolFeature && (!f.factsCollected || BeforeNt6Connection(f)) && f.devEmfSpool != 0) {
    r.Add(304, true);
  }
}

// Pairs a control id with the rule that decides its icon. The table is passed as a template
// argument below, so it must stay a constant with static storage.
constexpr STOPICONRULE kRules[] = {
    {1153, &BackCoverTray},
    {1154, &OhpInterleave},
    {1158, &SeparatePage},
    {2214, &EmfSpool},
};

// Covers with N-up: how the Cover Page places them.
int HintText(int, HWND, PAGECONTEXT*, const HINTFACTS& f, HINTLINES& lines) {
  return f.nupOn && (f.frontCover || f.backCover) ? lines.Add(130) : 0;
}

}  // namespace

const PAGEROW kCoverPageRow = {
    .area = "pages/finishing: Cover Page",
    .pages = {{IDD_PAGE_COVER, IDD_PAGE_COVER, "Prc_DocCoverPageProc", 3, 3000, PreviewKind::Paper,
               PrologueShape::DocViewFirst}},
    .stopIcons = &ApplySharedFactRules<kRules>,
    .hintPages = {IDD_PAGE_COVER},
    .hintText = &HintText,
    .hintAreaPages = {IDD_PAGE_COVER},
};
