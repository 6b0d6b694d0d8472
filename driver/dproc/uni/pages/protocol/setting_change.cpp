/*
 * Puts a setting change through its closing steps: the constraint rules run on the value already
 * written, an undone change is rolled back, and a change that lasted is reported to the sheet and
 * the preset bar. The sub-dialog half copies the current record to the scratch copy and back, and
 * does nothing when either is missing or both are the same record.
 */
#include "dproc/uni/pages/protocol/setting_change.h"

#include <cstring>

#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

int RunChangeRules(PAGEENV& env, int controlId, const std::function<void()>& undo) {
  const int answer = env.services.RunConstraints(controlId);
  // Undo comes before the hints, so they are shown for the values that remain.
  if (PassUndoesChange(answer)) undo();
  env.services.ShowHints();
  return answer;
}

void ReportChange(PAGEENV& env, bool changed, PresetReset reset) {
  if (!changed) return;
  env.view.SheetChanged();
  env.services.ResetPresetSelection(reset);
}

void ReportSpoolFixes(PAGEENV& env) {
  SETTINGSMODEL model = UiSettingsModel();
  model.desc = &env.desc;
  // The braced list is evaluated left to right and in full before the loop, so both fixes are done
  // before the first report.
  for (int changed : {FixSheetLayoutForSpool(model, env.context), FixSheetBookletForSpool(model, env.context)}) {
    ReportChange(env, changed != 0);
  }
}

void SnapshotForSubDialog(PAGECONTEXT* context) {
  OEMDEV* current = GetCurOEMDev(context);
  OEMDEV* scratch = GetScratchOEMDev(context);
  if (current != nullptr && scratch != nullptr && current != scratch) std::memcpy(scratch, current, sizeof(OEMDEV));
}

void RestoreSubDialogSnapshot(PAGECONTEXT* context) {
  OEMDEV* current = GetCurOEMDev(context);
  OEMDEV* scratch = GetScratchOEMDev(context);
  if (current != nullptr && scratch != nullptr && current != scratch) std::memcpy(current, scratch, sizeof(OEMDEV));
}

INT_PTR OpenSubDialog(PAGEENV& env, int templateId) {
  SetApplyFlag(env.context, 1);
  const INT_PTR answer = env.services.RunSubDialog(templateId);
  SetApplyFlag(env.context, 0);
  if (answer == IDOK) ReportChange(env, true);
  return answer;
}
