// The buttons that open a web address (the device's web page, the
// consumables shop) open it with the user's browser, and tell the person
// when no browser could be started: the button never does nothing silently.
#pragma once

#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Opens `url` (an address OpenURL accepts); when no browser took it, a box
// of `view` names the address to open by hand. True when a browser took it.
bool OpenWebAddress(DlgView& view, const std::wstring& url);
