/*
 * Works out which preset dialog a window is, then gathers its facts in one pass. Edit Easy Set
 * needs both open rows and the list control in this very window; Save Easy Set is known by control
 * 1995, and only when the first test fails. Any other window gets the defaults, all false and
 * zero. Facts about a selected preset are filled for Edit Easy Set alone.
 */
#include "dproc/uni/presets/dialogs/preset_dialog_facts.h"

#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/presets/store/session_store_target.h"

namespace {

constexpr int kSaveStopIcon = 1995;

// Every kind other than kPresetShared counts as personal.
void Count(PRESETDIALOGFACTS& f, const EasySetEntry* e) {
  (e->kind == kPresetShared ? f.shared : f.personal) += 1;
  f.listHasEntries = true;
}

}  // namespace

PRESETDIALOGFACTS CollectPresetDialogFacts(HWND dialog, PAGECONTEXT* context) {
  PRESETDIALOGFACTS f;
  const EditEasySetRows* rows = OpenEditEasySetRows();
  const bool edit = rows != nullptr && GetDlgItem(dialog, kEditList) != nullptr;
  const bool save = !edit && GetDlgItem(dialog, kSaveStopIcon) != nullptr;
  if (!edit && !save) return f;
  f.presetDialog = true;
  f.adminAccess = IsSessionPrinterAdmin(context);
  if (save) {
    const EasySetList* list = SessionEasySets(context);
    for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next) Count(f, e);
    return f;
  }
  for (const EditRow& row : rows->rows) Count(f, row.entry);
  // With three rows, 0 to 2 are valid; -1 or 3 leaves the selection facts false.
  if (rows->current >= 0 && rows->current < static_cast<int>(rows->rows.size())) {
    const EasySetEntry* e = rows->rows[rows->current].entry;
    f.presetSelected = true;
    f.selectedPersonal = e->kind != kPresetShared;
    f.selectedShared = e->kind == kPresetShared;
    f.selectedDefault = e->isDefault != 0;
    f.selectedProtected = e->header.isProtected != 0;
  }
  return f;
}
