// A warning box from two rows of the model's "MessageStr" block.
#pragma once

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Shows a warning box on `view` with the caption and text of the two rows;
// 1 when shown, 0 without a box when the model's data gives either row no
// text (the check that asked for the box then lets the entry pass).
int ShowMsgFromTable(DlgView& view, int captionRow, int textRow);
