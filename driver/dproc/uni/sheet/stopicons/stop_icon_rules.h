// The built-in stop-icon rules of a page or dialog: each rule names its icon
// control and adds the "ToolChipStr" rows its condition calls for. The rules
// live with their pages, over the facts every page gives or over the area's
// own facts, and reach the sheet through the pages' rows
// (sheet/pagerows/page_rows.h).
#pragma once

#include <cstddef>
#include <string>

#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

// The icon a rule adds to: every row added shows the icon.
struct STOPICONROW {
  STOPICONINFO& icon;
  void Add(int row, bool heading = false);
  // Row `row`, whose text names `name` at its "%s".
  void AddNaming(int row, const std::wstring& name);
};

// The icon controls a page has.
struct STOPICONPAGE {
  bool (*hasControl)(void* ctx, int id);
  void* ctx;
  bool Has(int id) const { return hasControl(ctx, id); }
};

// A rule over `Facts`: the facts every page gives, or an area's own facts
// that extend them.
template <typename Facts = STOPICONFACTS>
struct STOPICONRULEOF {
  int iconId;
  void (*apply)(const Facts& facts, STOPICONROW& row, STOPICONEFFECTS& effects);
};
using STOPICONRULE = STOPICONRULEOF<STOPICONFACTS>;

// Applies `rules` to each row of the stop-icon table whose icon is on the
// page.
template <typename Facts, size_t N>
void ApplyStopIconRules(const STOPICONRULEOF<Facts> (&rules)[N], const Facts& facts, const STOPICONPAGE& page,
                        STOPICONEFFECTS& effects) {
  for (STOPICONINFO* icon = StopIconTable(); icon->id != 0; ++icon) {
    if (!page.Has(icon->id)) continue;
    for (const STOPICONRULEOF<Facts>& rule : rules) {
      if (rule.iconId != icon->id) continue;
      STOPICONROW row{*icon};
      rule.apply(facts, row, effects);
      break;
    }
  }
}

// A row's stop icons when its rules read only the facts every page gives.
template <const auto& Rules>
void ApplySharedFactRules(HWND, PAGECONTEXT*, const STOPICONFACTS& facts, const STOPICONPAGE& page,
                          STOPICONEFFECTS& effects) {
  ApplyStopIconRules(Rules, facts, page, effects);
}

// Whether "ToolChipStr" row `row` has a text.
bool ToolTipRowHasText(int row);

// Facts that the rules of more than one page read.
inline bool BeforeNt6Connection(const STOPICONFACTS& f) { return !f.nt6OrLater && f.printerConnection; }
// A booklet (double sides 3) of a model that prints booklets, in a sheet.
inline bool BookletInSheet(const STOPICONFACTS& f) { return !f.standAlone && f.bookletPrint && f.doubleSides == 3; }
// The device's EMF spool heads the reasons of a stand-alone dialog on a
// printer connection before NT 6 (row 304 with a text).
bool EmfSpoolOnOldConnection(const STOPICONFACTS& f);
