// Until the device data file is read at attach there is no description.
#include "data/render_device.h"

const DEVDESC* RenderDevDesc() { return nullptr; }
