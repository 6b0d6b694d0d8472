// An application's host of the colour-adjust view: it loads ZEPLOR_U and
// ZEPLOR_S from the printer's driver folder, builds its own session record,
// shows template 146 as its dialog with the view's pages as modeless
// children in the tab control (or page 162 alone in the frame), keeps the
// object choice, the tab and the pages in step through the library's view
// exports, accepts the pages' PSM_CHANGED, asks every page to validate on OK
// and puts its own copy of the record back on Cancel; its Manage
// Profiles..., Download Manager, Help and F1 it leaves to the view (drive's
// clip test asks the view for its help). drive's actions act on the host
// and the page in sight; page=<n> turns to tab n.
#pragma once

#include <string>
#include <vector>

#include "page_drive.h"

struct COLADJREQUEST {
  DRIVEREQUEST drive;                  // printer, actions, capture, press, --oemdev; --page the first tab
  std::wstring session = L"outside";   // document, printer or outside
};

// The arguments after "coladjust": <printer> [--session document|printer|outside]
// and then what drive takes.
bool ParseColAdjArguments(const std::vector<std::wstring>& args, COLADJREQUEST* request, std::wstring* error);
int ColAdjCommand(const COLADJREQUEST& request, std::wstring* out);
