// The Finishing page's row of the sheet (page_rows.h).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kFinishPageRow;
