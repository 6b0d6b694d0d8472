// The Colour Profile Management dialog that "Manage Profiles..." of the
// Color Setting dialog opens: the reduced form (template 2524) for the
// model's colour-setting type 2, the full form (126) otherwise.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

WORD ProfileManagementTemplate(int dlgColorSetting);

// Runs the model's management dialog over `owner` (by its colour-setting
// type); IDOK when the lists were kept. The Color Setting dialog and the
// colour-adjust view open it from their "Manage Profiles..." buttons.
INT_PTR OpenProfileManagement(HWND owner, PAGECONTEXT* context);
