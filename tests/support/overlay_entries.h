// One overlay the device reports, as ZEPLOR_D's overlay request fills it.
#pragma once

#include <cstring>

#include "common/contracts/ddproc_records.h"

inline OVERLAYENTRY DeviceOverlayEntry(const char* name, const char* text, const char* location) {
  OVERLAYENTRY e{};
  std::strncpy(e.name, name, sizeof e.name - 1);
  std::strncpy(e.text, text, sizeof e.text - 1);
  std::strncpy(e.location, location, sizeof e.location - 1);
  return e;
}
