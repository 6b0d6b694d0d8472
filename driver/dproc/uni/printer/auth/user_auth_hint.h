// The built-in hint of the Authentication / Department Setting dialog in
// page mode: when the printer uses neither user authentication nor
// department management every entry is grey, and the hint area says why.
#pragma once

#include <windows.h>

#include "dproc/uni/sheet/hints/builtin_hints.h"

// Adds the dialog's hint row to `lines`; answers 1 when it added one.
int UserAuthDialogHint(HWND dialog, HINTLINES& lines);
