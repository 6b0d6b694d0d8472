// Opens Edit Easy Set over a page; IDOK when the edited presets were stored.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

INT_PTR RunEditEasySetDialog(HWND page, PAGECONTEXT* context);
