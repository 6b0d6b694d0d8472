// The prompts before a job is spooled: the user's entries for the device's
// authentication or account track, tried against the device where the
// printer asks for that.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

inline constexpr int kAuthPrint = 1;
inline constexpr int kAuthCancel = 2;

// The device's authentication type into `type`; 1 when a session told it.
BOOL CUI_GetAuthType(HMODULE uiLibrary, HANDLE printer, const char* address, int16_t* type);

// kAuthPrint or kAuthCancel. Prompts and device checks go through ZEPLOR_U's
// exports; a prompt that is asked for but missing cancels (the device would
// refuse the job without the entries).
int CUI_UserAuthenticate(const DEVDESC& desc, DEVOPTION* opt, const DEVOPTITEM* list, HMODULE uiLibrary, HANDLE printer,
                         OEMDEV* oem);
