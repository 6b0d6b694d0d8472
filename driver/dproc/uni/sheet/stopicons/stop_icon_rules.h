// The built-in stop-icon rules of a page or dialog: each rule names its icon
// control and adds the "ToolChipStr" rows its condition calls for. The rules
// live with their pages and reach the sheet through the pages' rows
// (sheet/pagerows/page_rows.h).
#pragma once

#include <cstddef>

#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

// The icon a rule adds to: every row added shows the icon.
struct STOPICONROW {
  STOPICONINFO& icon;
  void Add(int row, bool heading = false);
};

struct STOPICONRULE {
  int iconId;
  void (*apply)(const STOPICONFACTS& facts, STOPICONROW& row, STOPICONEFFECTS& effects);
};

// Whether "ToolChipStr" row `row` has a text.
bool ToolTipRowHasText(int row);

// Facts that the rules of more than one page read.
inline bool BeforeNt6Connection(const STOPICONFACTS& f) { return !f.nt6OrLater && f.printerConnection; }
// A booklet (double sides 3) of a model that prints booklets, in a sheet.
inline bool BookletInSheet(const STOPICONFACTS& f) { return !f.standAlone && f.bookletPrint && f.doubleSides == 3; }
// The device's EMF spool heads the reasons of a stand-alone dialog on a
// printer connection before NT 6 (row 304 with a text).
bool EmfSpoolOnOldConnection(const STOPICONFACTS& f);
