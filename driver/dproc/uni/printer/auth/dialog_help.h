// The help tables and topics of the sign-in dialogs.
#pragma once

#include <windows.h>

#include "common/help/dialog_help.h"

// The tables and topics of the user authentication dialog and of its
// authentication server dialog.
const DWORD* UserAuthHelpIds();
inline constexpr DWORD kUserAuthHelpTopic = 13002;
const DWORD* ServerSettingHelpIds();
inline constexpr DWORD kServerSettingHelpTopic = 13200;
