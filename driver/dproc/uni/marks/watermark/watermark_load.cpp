#include "dproc/uni/marks/watermark/watermark_load.h"

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"

void LoadWatermarkPageData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  LoadOverlayTexts(file);
  ReadOptionNames(file, "Ovl_Pages", g_opt_Ovl_Pages);
  ReadOptionNames(file, "Ovl_Placement", g_opt_Ovl_Placement);
  LoadWatermarkFonts(file);
  ReadOptionNames(file, "WM_Style", g_opt_WM_Style);
  ReadOptionNames(file, "WM_Color", g_opt_WM_Color);
  ReadOptionNames(file, "WM_Box", g_opt_WM_Box);
  LoadWatermarkTable(file, data.desc->ColorDevice != 0);
}
