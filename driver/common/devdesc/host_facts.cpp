// Facts of the running system that the description depends on. The locale
// country belongs with the per-user and locale facts; until the description
// can ask them it answers 0 (no country), which keeps locale-bound features off.
#include "devdesc/feature_switches.h"

#include <windows.h>

int32_t DevDescLocaleCountry() { return 0; }

bool DevDescIsNT6OrLater() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExW(&info)) return true;  // every system this runs on is
  return info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion > 5;
}
