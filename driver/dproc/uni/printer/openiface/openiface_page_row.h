// The device open interface's row of the sheet (page_rows.h): the answers
// to the pages' questions to the device.
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kOpenIfacePageRow;
