// Carrying the private settings of an input DEVMODE into an output one, the
// same in both plug-ins.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/plugin_devmode/plugin_model.h"

// Input private part over the output one: a record that fails IsValidOEMDev
// gives the model's default image; a valid one is copied by its own size
// (never more than the record), keeping the output's header; copies and
// orientation of the public input are carried over (copies limited to
// 1..CopiesMax) in both cases: an application that hands in another
// driver's private part still asked for its copies and orientation. 1 when
// it wrote the output, 0 without input or output part.
BOOL MergeOEMDev(const PluginModel& model, OEMDMPARAM* param);

// nColorMode = 1 when the printer's driver name ends with "Mono" (case
// matters). Without a printer handle the printer named by the DEVMODE is
// opened for the question; nothing happens when neither is given or the
// printer cannot be asked.
void SetMonoFlagFromDriver(OEMDEV* oem, HANDLE printer, const DEVMODEW* dm);
