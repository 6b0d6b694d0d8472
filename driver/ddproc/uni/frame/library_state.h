// What ZEPLOR_D keeps per process from attach to detach: its own module,
// the dialog resource library beside it, and the device description and
// media-type lists read from ZEPLOR_D.XQF. The attach keeps the module only;
// the rest is made on first use and freed at detach.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

struct DeviceLibraryState {
  HMODULE self = nullptr;
  HMODULE dialogs = nullptr;  // ZEPLOR_S.DLL, through DeviceDialogLibrary()
  DEVDESC* desc = nullptr;    // through DeviceDescription()
  MEDIATYPELISTS* mediaTypes = nullptr;
  bool dialogsTried = false;
  bool dataTried = false;
};

DeviceLibraryState& DeviceLibrary();

// Process attach: keeps the module. SNMP is bound by the first query
// (snmp_api_table.h), ZEPLOR_S and the device data are loaded by their first
// use. Never fails; what is missing stays null.
void AttachDeviceLibrary(HMODULE self);
// Process detach: the SNMP libraries, ZEPLOR_S, the description and the
// lists, each when present. At process end (`processEnding`) libraries are
// left to the system.
void DetachDeviceLibrary(bool processEnding);

// Reads ZEPLOR_D.XQF beside `module` into the state's description, the
// media-type lists and the library's colour option tables.
void DDProc_LoadColorTables(HMODULE module);

// ZEPLOR_S beside the library, loaded on the first call; null when missing.
HMODULE DeviceDialogLibrary();
// The description and lists of ZEPLOR_D.XQF, read on the first call; an
// empty description (no rows, every switch off, every range 0) when the file
// is missing, so what reads it never asks whether there is one.
const DEVDESC& DeviceDescription();

// True when the description enables device-link profiles.
bool DeviceLinkProfilesEnabled();

// The full path of ZEPLOR_U.DLL beside this library: its own path with the
// file name replaced, whatever its own file is called. Empty when the path
// does not fit 260 characters.
void DDProc_GetUiLibPath(WCHAR (&out)[MAX_PATH]);
