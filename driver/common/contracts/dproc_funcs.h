// The exports of the user-interface library ZEPLOR_U that its siblings bind
// by name at run time, with the pointer type each is bound as.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// The poster spooling fix on ZEPLOR_U's own model, which ZEPLOR_C's document
// apply binds by name.
inline constexpr char kFixLayoutForSpoolExport[] = "FixLayoutForSpool";
using PFN_FixLayoutForSpool = int(WINAPI*)(DOCSESSION* session);
