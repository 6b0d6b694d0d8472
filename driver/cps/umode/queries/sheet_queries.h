// How the printed sheet lies and where it is bound, as the writers of the job
// see it.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

namespace render {

// 1 or 2: the orientation of the sheet's picture after driver booklet and
// N-up. Unlike the settings model's rule of the same name, a combination
// layout does not turn it here: the job's writers place combined pages
// themselves.
int GetEffectiveOrientation(const DEVDESC& desc, int orientation, const OEMDEV& oem);

}  // namespace render

// 15 (left) or 17 (top): the automatic binding edge for the paper; the
// orientation is turned over first when a combination layout is set.
int GetAutoBindingPosition(const DEVDESC& desc, int paperId, int orientation, const OEMDEV& oem);

// Whether the print position setting applies to the output paper: always for
// user sizes and forms, else as the paper row says (1 without a row).
BOOL IsPrintPositionAllowed(int paperId, int outputId);
