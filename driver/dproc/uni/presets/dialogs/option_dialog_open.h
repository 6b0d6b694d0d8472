// Opens Easy Set Option Setting for a preset's restore flags; IDOK when the
// flags were written.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/session/ui_session.h"

INT_PTR RunEasySetOptionDialog(HWND owner, PAGECONTEXT* context, uint8_t flags[8]);
