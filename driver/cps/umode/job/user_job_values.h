// What the user-interface plug-in stores for a job under the user's own
// per-printer key and the renderer lays over its copy of the printer's
// DEVOPTION before it writes the PJL header: the job's device-option choices
// and the device encryption key as the user confirmed it.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "cps/umode/job/printer_user_key.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

inline constexpr DWORD kDeviceKeyBytes = 73;

// The printer's device options as the job reads them: the model's default
// unless the printer keeps its own "DevOption", with the user's stored
// choices laid over them.
void ReadJobDevOption(const render::RenderJob& job, DEVOPTION* opt);

// Lays the user's "OptionIdList" over `opt` against the model's device
// options; 1 when the value was read, else 0 with `opt` unchanged.
BOOL ReadOptionIdList(const render::RenderJob& job, DEVOPTION* opt);

// "EncryptionKeyChk", "EncryptionKeyData" (at most 73 bytes) and
// "EncryptionKeyLen" of the printer; 1 when all three were read (the
// outputs are written only then). The job id is not used.
BOOL ReadEncryptionKeyRegistry(HANDLE printer, DWORD jobId, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                               DWORD* keyLength);

// Lays the user's device encryption key over `opt` when all three values
// are there and the length fits the key's field; always 1.
BOOL ApplyUserEncryptionKey(const render::RenderJob& job, DEVOPTION* opt);
