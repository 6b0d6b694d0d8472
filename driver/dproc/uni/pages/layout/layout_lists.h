// The lists of the Layout page as the model and the record shape them: the
// combinations of the view's orientation, the binding edges of the sheet
// (long and short edges, or the model's own sides), and the choice of the
// entry that stands for the stored binding edge.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// The model's combinations whose keywords belong to the view's orientation
// (case counts), in the model's order.
void FillCombinationList(DlgView& view, int id, const DEVDESC& desc, const OEMDEV& oem);

// The binding edges for the record: on long/short-edge models the list of
// the sheet's orientation (none, disabled, when N-up gives no sheet
// orientation); on the others the model's side rows that are binding sides.
// Answers false when the list stays empty.
bool FillBindingEdgeList(DlgView& view, int id, const DEVDESC& desc, const OEMDEV& oem);

// Selects the entry of `*binding`; when none has it, keeps the current
// selection or takes the first entry and stores its value in `*binding`.
// An empty list selects nothing.
void SelectBindingEdge(DlgView& view, int id, uint8_t* binding);
