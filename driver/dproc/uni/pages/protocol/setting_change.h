// The one way a handler changes a setting: keep the old value, write the new
// one into the current record, run the constraint rules over the change, put
// the old value and the control back when the rules refuse it or the user
// declines what they force, show the hints, and tell the sheet and the
// preset bar only when the stored value really changed.
#pragma once

#include <functional>

#include "common/contracts/rule_answers.h"
#include "dproc/uni/pages/protocol/page_services.h"

// Runs the rules over a change already written; `undo` puts the old values
// and the controls back when the answer undoes the change (PassUndoesChange).
// The hints follow in every case.
int RunChangeRules(PAGEENV& env, int controlId, const std::function<void()>& undo);

// PSM_CHANGED and the untitled preset when `changed`.
void ReportChange(PAGEENV& env, bool changed, PresetReset reset = PresetReset::Always);

// What the record must give up for the way the sheet's job is spooled: a
// poster, then the driver's booklet (the host's EMF spooling off or a RAW-only
// queue), each change reported. A page runs it when it becomes active, so a
// stored setting that cannot print is never shown, nor kept by OK.
void ReportSpoolFixes(PAGEENV& env);

// The whole protocol for one field of the record: `show` sets the control
// from the record (used to put it back). Answers the rules' answer.
template <typename T>
int ChangeField(PAGEENV& env, T OEMDEV::*field, T value, int controlId, const std::function<void()>& show) {
  const T old = env.oem->*field;
  env.oem->*field = value;
  const int answer = RunChangeRules(env, controlId, [&] {
    env.oem->*field = old;
    show();
  });
  ReportChange(env, env.oem->*field != old);
  return answer;
}

// Sub-dialogs: the current record is copied into the session's scratch copy
// when one opens and copied back, byte for byte, on Cancel.
void SnapshotForSubDialog(PAGECONTEXT* context);
void RestoreSubDialogSnapshot(PAGECONTEXT* context);

// The page side of a sub-dialog: the apply flag set for the dialog's time
// (the preview keeps showing the settings from before), and on IDOK the
// sheet marked changed and the preset bar untitled. Answers the dialog's.
INT_PTR OpenSubDialog(PAGEENV& env, int templateId);
