// The authentication area's row of the sheet (page_rows.h): the warning
// when a document page has opened, and the built-in hint of the
// Authentication / Department Setting dialog.
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kAuthPageRow;
