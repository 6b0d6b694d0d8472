// Opens Save Easy Set over a page; IDOK when a preset was added and stored.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

INT_PTR RunSaveEasySetDialog(HWND page, PAGECONTEXT* context);
