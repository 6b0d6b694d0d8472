// The Colour Setting handler: answers, for the member of the template id
// offered, the messages the user-interface library's Color Setting dialog
// offers to the dialog hook. It binds the dialog services of that library
// for the life of the dialog, fills the controls, writes every change into
// the session's current OEMDEV under the constraint rules, and carries out
// OK, Cancel, Default and help; "Manage Profiles..." and "Download
// Manager" are left to the dialog's own procedure. One dialog runs at a
// time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "ddproc/uni/coloursetting/colour_members.h"

INT_PTR ColourSettingHandler(const COLOURMEMBER& member, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                             int32_t* handled);

// The control and help topic pairs of a member's template, ended by 0, 0.
std::vector<DWORD> ColourHelpIds(const COLOURMEMBER& member);
