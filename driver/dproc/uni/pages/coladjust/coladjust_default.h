// Default on a page of the colour-adjust view: the page's fields of the
// group the object choice names (all objects, or the object selected in the
// host's list) come back from the session's default record; the host's
// object controls and the page's own show the record again, and a change is
// checked by the rules and reported.
#pragma once

#include <functional>

#include "dproc/uni/pages/protocol/page_services.h"

// Copies the page's fields for (settings, object; -1 without a selection)
// from `defaults` into `record`; answers whether a value changed.
using ColAdjRestore =
    std::function<bool(OEMDEV& record, OEMDEV& defaults, int settings, int object)>;

void RestoreColAdjDefaults(PAGEENV& env, const ColAdjRestore& restore, const std::function<void()>& show);
