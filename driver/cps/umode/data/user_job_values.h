// What the user-interface plug-in stores for a job under the user's own
// per-printer key and the renderer lays over its copy of the printer's
// DEVOPTION before it writes the PJL header: the job's device-option choices
// and the device encryption key as the user confirmed it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "devoption/devoption.h"
#include "host/oem_records.h"

inline constexpr DWORD kDeviceKeyBytes = 73;

#pragma pack(push, 1)
struct OPTIONIDLIST {  // per-user "OptionIdList"
  uint32_t count;      // slots in use, at most 64
  uint32_t choice[kMaxDevOptions];
};
#pragma pack(pop)
static_assert(sizeof(OPTIONIDLIST) == 260);

// Lays "OptionIdList" over `opt`: the count (cut to the 64 slots, to the
// slots the value holds and to the model's device options) and the choices
// of the first count options; a choice the option does not have keeps the
// printer's. 1 when the value was read, else 0 with `opt` unchanged.
BOOL ReadOptionIdList(PDEVOBJ devobj, DEVOPTION* opt);

// "EncryptionKeyChk", "EncryptionKeyData" (at most 73 bytes) and
// "EncryptionKeyLen" of the printer; 1 when all three were read (the
// outputs are written only then). The job id is not used.
BOOL ReadEncryptionKeyRegistry(HANDLE printer, DWORD jobId, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                               DWORD* keyLength);

// Lays the user's device encryption key over `opt` when all three values
// are there and the length fits the key's field; always 1.
BOOL ApplyUserEncryptionKey(PDEVOBJ devobj, DEVOPTION* opt);
