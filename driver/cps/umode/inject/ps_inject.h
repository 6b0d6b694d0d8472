// What the plug-in adds to the host's PostScript at each injection point,
// and the overlay-form recording mode in which the job is captured as a form
// instead of being printed.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"

// Writes the steps of `point` through `driver`; always 1, also for points
// where nothing is written.
int PSInjectCommand(PDEVOBJ pdevobj, DWORD point, PVOID data, DWORD size, IPrintOemDriverPS* driver);
