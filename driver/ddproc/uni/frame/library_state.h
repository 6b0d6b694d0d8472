// What ZEPLOR_D keeps per process from attach to detach: its own module,
// the dialog resource library beside it, and the device description and
// media-type lists read from ZEPLOR_D.XQF.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

struct DeviceLibraryState {
  HMODULE self = nullptr;
  HMODULE dialogs = nullptr;  // ZEPLOR_S.DLL
  DEVDESC* desc = nullptr;
  MEDIATYPELISTS* mediaTypes = nullptr;
};

DeviceLibraryState& DeviceLibrary();

// Process attach: keep the module, bind SNMP, load ZEPLOR_S beside the
// library, read the device data. Never fails; what is missing stays null.
void AttachDeviceLibrary(HMODULE self);
// Process detach: the SNMP libraries, ZEPLOR_S, the description and the
// lists, each when present. At process end (`processEnding`) libraries are
// left to the system.
void DetachDeviceLibrary(bool processEnding);

// Reads ZEPLOR_D.XQF beside `module` into the state's description and lists.
void DDProc_LoadColorTables(HMODULE module);

// True when the description enables device-link profiles.
bool DeviceLinkProfilesEnabled();

// The full path of ZEPLOR_U.DLL beside this library: its own path with the
// file name replaced, whatever its own file is called. Empty when the path
// does not fit 260 characters.
void DDProc_GetUiLibPath(WCHAR (&out)[MAX_PATH]);
