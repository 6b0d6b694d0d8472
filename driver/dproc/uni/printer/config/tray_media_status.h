// The media the device reports in each input tray, into the tray rows of
// the printer's DEVOPTION for the Configure page.
#pragma once

#include <windows.h>

#include "common/contracts/ddproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "dproc/uni/printer/config/device_link.h"

// The model's input trays (the automatic tray left out; the first ten, the
// rows DEVOPTION has) name the tray rows; each answer of the device selects
// the media list entry of its keyword; an empty answer keeps the paper
// recorded for the tray, and gives a row without one the list's "Unknown"
// entry. Weight is taken only on models whose media dialog shows it, colour
// and punching not on the smallest one. False (the sizes, media and the
// rest as they were) when the device did not answer. `*reported` (when
// given) tells whether the device named any tray's paper at all (over the
// network it names none).
bool AcquireTrayMediaStatus(const DDPROCFUNCS& dd, HANDLE printer, const DEVICELINK& link, const DEVDESC& desc,
                            const MEDIATYPELISTS* media, const DEVOPTION& defaults, DEVOPTION* opt,
                            bool* reported = nullptr);
