// Dialog 2178 run over the user-authentication dialog, on the same record.
#pragma once

#include <windows.h>

#include "common/devaccess/dxlk_exports.h"
#include "common/session/ui_session.h"

// 1 when the user confirmed with OK (the record holds the entries), 2 on
// Cancel (the record is as it was). `context` is the page's in page mode
// (its rules run and its permission holds), null in popup mode.
INT_PTR RunServerSettingDialog(HWND owner, AUTHPROMPTARGS* args, PAGECONTEXT* context = nullptr);
