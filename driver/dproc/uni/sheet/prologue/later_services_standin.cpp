// Stand-ins for the services of later areas (see later_services.h): each
// does nothing, so the pages run the whole prologue meanwhile.
#include "dproc/uni/sheet/prologue/later_services.h"

void EasySetBar_PageProc(HWND, UINT, WPARAM, LPARAM) {}
void PushSettingsToHostItems(HWND, PAGECONTEXT*) {}
void CheckAuthenticationSetting(HWND, WPARAM, LPARAM) {}
void ConnectAndLoadHeaderFooter(HWND, PAGECONTEXT*) {}
