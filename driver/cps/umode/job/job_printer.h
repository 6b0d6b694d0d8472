// Which printer a PDEV prints on: its name, its driver's name and whether it
// is one of this machine's printers, found once when the PDEV is enabled.
#pragma once

#include <windows.h>

#include "cps/umode/job/render_job.h"

// The printer's name is the one the host named the device after (`device`)
// when that is a local printer's, else the spooler's; a local printer's key
// answers for its driver's name without a spooler question. A connection to
// another machine's printer has no key under the local printers: its
// driver's name is left to be asked.
render::JobPrinter FindJobPrinter(HANDLE printer, const WCHAR* device);
