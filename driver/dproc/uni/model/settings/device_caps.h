// The answers to an application's device-capability questions, from the
// device description, the combined paper list and the record.
#pragma once

#include <windows.h>

#include "common/settings/settings_model.h"

inline constexpr DWORD kCapsNotAnswered = static_cast<DWORD>(-1);
inline constexpr size_t kCapsNameSlotChars = 64;

// Print rate, its unit (1 PPM, 2 CPS, 3 LPM, 4 IPM) and pages per minute:
// the description's, or the machine information row of the chosen "OpMachine".
struct PRINTRATE {
  int32_t rate;
  int32_t unit;
  int32_t ppm;
};
PRINTRATE GetPrintRate(const SETTINGSMODEL& model, const DEVDMODE* devDMode);

// ZEPLOR_D is asked first (when bound and a DEVDMODE is given). A null output
// gives only the count of list answers. kCapsNotAnswered without a DEVMODE or
// record, or for a capability not answered. `printer` is the caller's handle
// (custom papers and server forms need one).
DWORD DeviceCapabilities(const SETTINGSMODEL& model, const DEVMODEW* dm, const OEMDEV* oem, const DEVDMODE* devDMode,
                         DWORD capability, void* output, HANDLE printer);
