// One pass of the constraint engine over a page: refuse a forbidden choice,
// ask before the changes it forces, apply them, enable and disable controls,
// mark unavailable options, fill the hints and the stop icons.
#pragma once

#include <cstdint>

#include "common/contracts/rule_answers.h"
#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/constraints/pass_platform.h"

struct DEVOPTION;
struct OEMDEV;
struct SESSIONWORK;

struct PASSINPUT {
  OEMDEV* oem = nullptr;  // null in a pass about a device option
  DEVOPTION* devOption = nullptr;
  SESSIONWORK* work = nullptr;
  int32_t changedControl = 0;
  int devOptionIndex = -1;
  bool standalone = false;         // a page with the empty session behind it
  bool printerSideFilter = false;  // only printer-side features are touched
  bool showMessages = true;        // DisplayConstMsg: forced changes are asked
  bool paperListsBuilt = false;
  // The Paper Setting dialog (control 1848) keeps its tray and media while open.
  bool paperSettingDialog = false;
  int16_t keptInTray = 0;
  int16_t keptMediaType = 0;
};

// Runs the pass over a bound feature table; answers kPassDeclined,
// kPassRefused or kPassDone.
int RunConstraintPass(CSTENGINE& engine, ConstraintPlatform& platform, const PASSINPUT& input);

// The answer of a pass that could not finish (memory ran out while binding
// or passing): a changed control is refused, so that its caller puts the
// choice back, as no rule checked it; a whole-page pass is done.
inline int UnfinishedPassAnswer(int32_t changedControl) { return changedControl != 0 ? kPassRefused : kPassDone; }
