// What the device answered when a sheet opened and asked it for its options
// and trays; the pages of the same sheet read it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devoption/devoption.h"

inline constexpr size_t kTrayRowBytes = 480;

struct OPTIONANSWERS {
  int32_t answered;
  int32_t count;
  int32_t answers[kMaxDevOptions];
  uint8_t trayRows[kTrayRowBytes];  // the first 480 bytes of the answered DEVOPTION
};
static_assert(offsetof(DEVOPTION, nKeyState) == kTrayRowBytes, "the tray rows fill the first 480 bytes");

// Asks the device through ZEPLOR_D and keeps its answers; `opt` takes the
// answered record. Answers the request's code (kRequestDone when the device
// answered, see cpsui/normal/events/device_options.h); `changed` tells
// whether its options or trays differ from what `opt` held.
int RequestSheetOptions(const WCHAR* printerName, HMODULE uiLibrary, DEVOPTION* opt, OPTIONANSWERS* answers,
                        BOOL* changed);
// What a request's code tells the pages about the device (kDeviceRead*,
// common/session/device_read.h).
int32_t DeviceReadOfRequest(int code);
