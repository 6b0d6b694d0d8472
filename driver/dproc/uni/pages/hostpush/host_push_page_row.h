// The host items' row of the sheet (page_rows.h): the host driver's own
// option items take settings that changed as a whole.
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kHostPushPageRow;
