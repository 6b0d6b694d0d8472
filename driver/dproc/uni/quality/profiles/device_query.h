// Asking the device for the colour profiles it holds, each time the
// management dialog opens: through the device open interface when the
// model's description says so ("ColorProfileSource" not 0), otherwise over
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

DeviceProfileLists AskDeviceProfiles(PAGECONTEXT* context, const DEVDESC* desc);

// The open interface's answer of kind 8 for the printer of `context` into
// `answer` (zeroed by the caller); false when no session could be had. The
// reader lives with the device sessions and is set at attach.
using OpenInterfaceProfileRead = bool (*)(PAGECONTEXT* context, DXLKPROFILEANSWER* answer);
void SetOpenInterfaceProfileRead(OpenInterfaceProfileRead read);
