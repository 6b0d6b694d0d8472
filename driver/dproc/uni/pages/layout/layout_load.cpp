/*
 * Passes one device data read to the page's four loaders; `desc` is dereferenced, so it must be
 * set.
 */
#include "dproc/uni/pages/layout/layout_load.h"

#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/layout/layout_texts.h"

void LoadLayoutPageData(const DEVICEDATAREAD& data) {
  LoadNupTables(data.file);
  LoadLayoutOptionNames(data.file, *data.desc);
  LoadShiftLimits(data.file);
  LoadLayoutTexts(data.file);
}
