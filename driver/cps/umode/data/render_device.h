// What the rendering plug-in reads from ZEPLOR_D.XQF at attach and keeps,
// unchanged, until detach.
#pragma once

#include "devdesc/devdesc.h"

// The device description, or null when the data file could not be read (the
// writers that need it then write nothing).
const DEVDESC* RenderDevDesc();
