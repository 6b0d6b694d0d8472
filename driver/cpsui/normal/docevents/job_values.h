// The per-user values the plug-in leaves for the renderer of a job, and the
// cancellation of a job the user did not confirm.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

// "OptionIdList": the device options' count and chosen choices; 1 on success.
BOOL CUI_SaveOptionIdList(HANDLE printer, const DEVOPTION& opt);

// The job's confirmed entries ("UserAuth", "UserAuth_MiddleServer") and
// "UserAuthSet" 1 when either was stored; only "UserAuthSet" 0 when
// `confirmed` is false.
void StoreAuthOutcome(HANDLE printer, const OEMDEV* oem, bool confirmed);

// Cancels the spooler job with the rights its owner has; TRUE when cancelled.
BOOL CancelSpoolerJob(HANDLE printer, DWORD jobId);
