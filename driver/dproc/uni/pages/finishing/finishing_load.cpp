#include "dproc/uni/pages/finishing/finishing_load.h"

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/printer/config/printer_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"

void LoadFinishingPageData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  const DEVDESC* desc = data.desc;
  ReadOptionNames(file, "HolePunch", desc->HolePunchRows);
  ReadOptionNames(file, "Folding", desc->FoldingRows);
  ReadOptionNames(file, "Combination", desc->CombinationRows);
  ReadOptionNames(file, "OutputOrder", desc->OutputOrderRows);
  LoadFinishingLimits(file);
  ReadOptionNames(file, "PBCoverMode", g_opt_PBCoverMode);
  ReadOptionNames(file, "PBCoverTray", g_opt_PBCoverTray);
  ReadOptionNames(file, "FrontCover", g_opt_FrontCover_op);
  ReadOptionNames(file, "FrontCover", g_opt_FrontCover_op_PJL);
  ReadOptionNames(file, "BackCover", g_opt_BackCover_op);
  ReadOptionNames(file, "BackCover", g_opt_BackCover_op_PJL);
  LoadCoverInsertLimits(file);
  ReadOptionNames(file, "SeparatePage", g_opt_SeparatePage_op);
  // No page or dialog of the driver set edits per-page lists (they are only
  // stored, exported and imported), so the list dialogs' texts and tables
  // are not kept; the lists' names are.
  ReadOptionNames(file, "PerPageSetting", g_opt_PerPageListNames);
}
