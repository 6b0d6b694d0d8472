// Stand-ins for the services of later areas (see later_services.h): each
// does nothing, so the pages run the whole prologue meanwhile. The preset
// bar is presets/bar/.
#include "dproc/uni/sheet/prologue/later_services.h"

void ConnectAndLoadHeaderFooter(HWND, PAGECONTEXT*) {}
