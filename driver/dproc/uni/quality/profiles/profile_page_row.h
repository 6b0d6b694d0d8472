// The profile management dialogs' row of the sheet (page_rows.h): what the
// hint area asks of them (whether the device reported any profile).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kProfilePageRow;
