// Whether a job needs the user's authentication entries or the device's
// encryption key, from the model and the printer's device options.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

BOOL CUI_IsUserAuthEnabled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list);
BOOL CUI_IsAccountTrackEnabled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list);
// The device's key goes with a job that authenticates, tracks accounts or is
// held with a job password.
BOOL CUI_IsJobKeyNeeded(const OEMDEV* oem, const DEVOPTION* opt);
// The device checks entries (or the user is asked for them) for this printer.
bool IsAuthenticationNeeded(const DEVOPTION* opt);
// The device authenticates through an intervening server.
bool IsMiddleServerAuth(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list);
