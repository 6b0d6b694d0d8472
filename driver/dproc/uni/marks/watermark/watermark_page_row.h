// The Watermark / Overlay page's and its dialogs' row of the sheet
// (page_rows.h).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kWatermarkPageRow;
