// The buttons that open a web address (the device's web page, the
// consumables shop) open it with the user's browser, and tell the person
// when no browser could be started: the button never does nothing silently.
#pragma once

#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Opens `url` (an address OpenURL accepts) without holding the page. When
// the system could start nothing, a box of `view` names the address to open
// by hand at once; when the program it started ends at once with a failure
// (a launcher that finds no browser), a box over the view's window says the
// same when it ends. True when a program was started.
bool OpenWebAddress(DlgView& view, const std::wstring& url);
