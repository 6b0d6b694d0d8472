// The preset bar's row of the sheet (page_rows.h): its share of the document
// pages' messages and its reset after a change by hand.
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kPresetBarRow;
