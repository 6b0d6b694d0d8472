// Whether an input tray a record names is fitted to the printer, as the
// printer's installed options say: the rendering plug-in's answer for a tray
// chosen and kept while the printer had it, which the device later reports
// absent. The model's rules give the same answer on the Basic page (they
// show Auto Select for such a tray); a test holds the two to each other.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

// The installed option that says whether the tray of row keyword
// `trayKeyword` is fitted ("InTray2" -> "OpInTray2", "InTrayManual" ->
// "OpManualFeed"); null for a tray no option stands for (the automatic
// tray).
const char* TrayOptionKeyword(const char* trayKeyword);

// True when tray value `tray` is a tray of the model that IsTrayInstalled
// says is not installed with `opt`. A value no tray row has counts as
// fitted.
bool IsTrayNotInstalled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, int16_t tray);
