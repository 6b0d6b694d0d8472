// Asking the device for the colour profiles it holds, each time the
// management dialog opens: through the device open interface when the
// model's description says so ("ColorProfileSource" not 0; a session logged
// in with the sheet's settings, a refused log-in told over `owner`, the
// file information of kind 8 judged as every other answer of the
// interface: anything but success gives no profiles), otherwise over
// SNMP at the device's address (the printer's port address, or the one the
// user gave in the acquisition setting, as every device question of the
// printer), after the model check. No answer
// (no address, another model, the query failing, the device library or the
// open interface missing) gives empty lists.
#pragma once

#include <windows.h>

#include "common/contracts/dxlk_records.h"
#include "common/devdesc/devdesc.h"
#include "common/session/ui_session.h"
#include "dproc/uni/quality/profiles/device_profiles.h"

DeviceProfileLists AskDeviceProfiles(HWND owner, PAGECONTEXT* context, const DEVDESC& desc);
