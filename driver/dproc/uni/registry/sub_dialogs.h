// The table where the areas register the sub-dialogs the document pages
// open by template id; its row hands it to the pages (page_rows.h).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kSubDialogRow;
