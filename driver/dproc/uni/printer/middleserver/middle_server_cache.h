// The per-user copy of the device's middle-server setting: registry value
// "ControlInfo" (54,752 bytes, texts enciphered) and "ResetFlag" under
// "<per-printer key>\Middle Server Setting" in the user's own hive.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/printer/middleserver/middle_server_setting.h"

// 1 with the key open (the caller closes it), else 0.
BOOL OpenMiddleServerKey(HANDLE printer, HKEY* key);

// Writes "ControlInfo" from the setting with the device's stamp; at most 10
// fields are stored, the count as the device gave it.
void SaveMiddleServerCache(HANDLE printer, int32_t stamp, const MIDDLESERVERSETTING* setting);

// 1 when a valid copy was found: exactly 54,752 bytes of REG_BINARY, magic
// "QVCI", version 31.09, and every stored length and text sound. Then the
// stamp and, when a record is given, the whole record are filled. 0
// otherwise, as if there were no copy (a record given is then zeroed).
BOOL LoadMiddleServerCache(HANDLE printer, int32_t* stamp, MIDDLESERVERSETTING* setting);

void DeleteMiddleServerCache(HANDLE printer);
void SetMiddleServerResetFlag(HANDLE printer, uint32_t value);
// The "ResetFlag" value; 0 when missing.
uint32_t GetMiddleServerResetFlag(HANDLE printer);
