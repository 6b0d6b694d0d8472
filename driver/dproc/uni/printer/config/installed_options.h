// The installed options the device reports, taken over into the printer's
// DEVOPTION for the Configure page; a device of another machine type resets
// the printer's options to the model's defaults first.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/contracts/ddproc_funcs.h"
#include "common/devoption/devoption.h"
#include "dproc/uni/printer/config/device_link.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

struct OPTIONSANSWER {
  bool answered = false;  // the device answered the request
  bool changed = false;   // the record ends other than it came (a choice, or a reset to the defaults)
  bool declined = false;  // nothing taken: the user kept the settings, or another model's device
  bool otherModel = false;  // the device answers as a printer of another model
  // Answers that name no choice of their option, as "<option>: <answer>";
  // those options keep their choice. The device's own model answer
  // ("OpMachine<n>": a device of the model, machine type not told) is not one.
  std::vector<std::wstring> unknown;
};

// A device that does not answer as one of this model changes nothing unless
// the user, asked in `view` when `interactive`, takes its answers (from the
// model's defaults); else declined. With automatic acquisition another
// machine of the model resets without asking; else,
// when `interactive`, a Yes/No question in `view` decides (No: nothing
// changes, declined), and without it nothing is reset. Each answer that
// names a choice of its option selects it; any other answer leaves it and is
// listed in `unknown`.
OPTIONSANSWER AcquireInstalledOptions(DlgView& view, const DDPROCFUNCS& dd, HANDLE printer, const DEVICELINK& link,
                                      const DEVOPTITEM* list, const DEVOPTION& defaults, DEVOPTION* opt,
                                      bool interactive);
