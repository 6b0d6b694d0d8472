// The authentication warning's row of the sheet (page_rows.h): the warning
// when a document page has opened.
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kAuthPageRow;
