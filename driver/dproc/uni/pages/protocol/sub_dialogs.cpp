#include "dproc/uni/pages/protocol/sub_dialogs.h"

namespace {

struct SUBDIALOGROW {
  int templateId;
  DLGPROC procedure;
};

// The sub-dialogs of the document pages that the library has.
const SUBDIALOGROW kSubDialogs[] = {
    {0, nullptr},
};

}  // namespace

DLGPROC SubDialogProcedure(int templateId) {
  for (const SUBDIALOGROW& row : kSubDialogs) {
    if (row.templateId == templateId && templateId != 0) return row.procedure;
  }
  return nullptr;
}
