/*
 * Fills option-name tables and limits from the device data file. Four name tables belong to the
 * device description and the others are globals. Each table of a batch is described by its section
 * name, first row and row size, so that one reader can serve rows of different types.
 */
#include "dproc/uni/pages/finishing/finishing_load.h"

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/finishing/finish_texts.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/perpage/per_page_list_names.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"

void LoadFinishingPageData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  const DEVDESC& desc = *data.desc;
  // The row size goes along because the tables differ in row type; sizeof takes just the type and
  // reads nothing through the pointer.
  const OPTIONNAMESECTION finishingNames[] = {
      {"HolePunch", desc.HolePunchRows, sizeof *desc.HolePunchRows},
      {"Folding", desc.FoldingRows, sizeof *desc.FoldingRows},
      {"Combination", desc.CombinationRows, sizeof *desc.CombinationRows},
      {"OutputOrder", desc.OutputOrderRows, sizeof *desc.OutputOrderRows},
  };
  ReadOptionNameSections(file, finishingNames);
  LoadFinishingLimits(file);
  LoadFinishTexts(file);
  // FrontCover and BackCover are listed twice because two tables each take their names from the
  // same section; dropping an entry would leave that table without the names read here.
  const OPTIONNAMESECTION coverNames[] = {
      {"PBCoverMode", g_opt_PBCoverMode, sizeof *g_opt_PBCoverMode},
      {"PBCoverTray", g_opt_PBCoverTray, sizeof *g_opt_PBCoverTray},
      {"FrontCover", g_opt_FrontCover_op, sizeof *g_opt_FrontCover_op},
      {"FrontCover", g_opt_FrontCover_op_PJL, sizeof *g_opt_FrontCover_op_PJL},
      {"BackCover", g_opt_BackCover_op, sizeof *g_opt_BackCover_op},
      {"BackCover", g_opt_BackCover_op_PJL, sizeof *g_opt_BackCover_op_PJL},
  };
  ReadOptionNameSections(file, coverNames);
  LoadCoverInsertLimits(file);
  ReadOptionNames(file, "SeparatePage", g_opt_SeparatePage_op);
  // No page or dialog of the driver set edits per-page lists (they are only
  // stored, exported and imported), so the list dialogs' texts and tables
  // are not kept; the lists' names are.
  ReadOptionNames(file, "PerPageSetting", g_opt_PerPageListNames);
}
