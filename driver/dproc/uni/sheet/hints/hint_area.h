// The hint area of a page or dialog: icon 1015 and text 1016, filled from
// the page's built-in hint and the rows the constraint pass chose, placed
// where the page's template put them, or moved out of sight.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/hints/builtin_hints.h"

// What every page's built-in hint reads of its settings and session.
HINTFACTS CollectHintFacts(PAGECONTEXT* context);

// Draws the hint icon (bitmap 410 over mask 411) into control 1015.
void DrawHintIcon(const DRAWITEMSTRUCT* item);
