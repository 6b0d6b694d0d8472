/*
 * Asks the page rows in table order for the procedure or the choice function of a template; rows
 * without the callback are skipped, the first non-null answer wins, and null means no row knows
 * it.
 */
#include "dproc/uni/pages/protocol/sub_dialogs.h"

DLGPROC SubDialogProcedure(int templateId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    if (kPageRows[i]->subDialogProcedure == nullptr) continue;
    if (DLGPROC procedure = kPageRows[i]->subDialogProcedure(templateId)) return procedure;
  }
  return nullptr;
}

SUBDIALOGCHOICE SubDialogChoice(int templateId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    if (kPageRows[i]->subDialogChoice == nullptr) continue;
    if (SUBDIALOGCHOICE choose = kPageRows[i]->subDialogChoice(templateId)) return choose;
  }
  return nullptr;
}
