/*
 * Runs the overlay loaders, then the watermark loaders, on the one open device data file, and
 * hands nothing back to the caller.
 */
#include "dproc/uni/marks/watermark/watermark_load.h"

#include "common/devdesc/devdesc.h"
#include "dproc/uni/marks/forms/form_file_texts.h"
#include "common/features/option_tables.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/marks/watermark/watermark_texts.h"
#include "dproc/uni/model/attach/load_helpers.h"

void LoadWatermarkPageData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  LoadOverlayTexts(file);
  LoadFormFileTexts(file);
  // Each entry names a section, its table and the size of one element of that table, not of the
  // whole table.
  const OPTIONNAMESECTION overlayNames[] = {
      {"Ovl_Pages", g_opt_Ovl_Pages, sizeof *g_opt_Ovl_Pages},
      {"Ovl_Placement", g_opt_Ovl_Placement, sizeof *g_opt_Ovl_Placement},
  };
  ReadOptionNameSections(file, overlayNames);
  LoadWatermarkFonts(file);
  const OPTIONNAMESECTION watermarkNames[] = {
      {"WM_Style", g_opt_WM_Style, sizeof *g_opt_WM_Style},
      {"WM_Color", g_opt_WM_Color, sizeof *g_opt_WM_Color},
      {"WM_Box", g_opt_WM_Box, sizeof *g_opt_WM_Box},
  };
  ReadOptionNameSections(file, watermarkNames);
  // Any nonzero ColorDevice counts as a colour device.
  LoadWatermarkTable(file, data.desc->ColorDevice != 0);
  LoadWatermarkTexts(file);
}
