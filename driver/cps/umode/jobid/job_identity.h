// Who and what a job is, settled at the start of its stream before the PJL
// header: the user's stored authentication settings become the job's own,
// the job gets a fresh identifier, and the job notification library hears of
// it. The injection dispatcher runs the three in this order, once per job.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/job/render_job.h"

// The user's stored authentication, account-track and secure-print settings
// for the printer into the job's private settings. Always 0.
int LoadUserAuthSettings(const render::RenderJob& job);

// A fresh DriverJobId: 12 hexadecimal digits of the network adapter address
// (or "ACDE48" and six of a random number when none can be read), then 14 of
// the UTC time (month, day, hour, minute, second, milliseconds). Always 1;
// when no time stamp can be had the record keeps its previous identifier.
BOOL BuildDriverJobId(RENDER_PDEV* pdev);

// Hands DriverJobId and the printer's name to BdcSetNotifyPrint of the job
// notification library ZEPLOR_N.DLL beside this plug-in, loaded for the call.
// Its result, or 0 when it was not called (library, entry point or printer
// name missing); nothing else depends on it.
int NotifyPrintJob(const render::RenderJob& job);
