// An application outside the driver that shows our pages itself: it loads
// ZEPLOR_U and ZEPLOR_S from the printer's driver folder, builds the session
// record the page procedures read (a document sheet's, a printer sheet's, an
// outside caller's own printer sheet of kind 0, or the empty session), puts
// one template of ZEPLOR_S with one exported page procedure of ZEPLOR_U into
// a property sheet of its own, and lets `drive` act on it: the same actions,
// dialogs, clip tests, capture and OK, Apply or Cancel.
#pragma once

#include <string>
#include <vector>

#include "page_drive.h"

struct OUTSIDEREQUEST {
  DRIVEREQUEST drive;         // printer, actions, capture, press, --oemdev
  int templateId = 0;         // the page's template of ZEPLOR_S
  std::wstring procedure;     // the exported page procedure of ZEPLOR_U
  std::wstring session = L"document";  // document, printer, outside or empty
  std::wstring devOptionFile;          // the session's DEVOPTION after the press, when given
  int hookId = 0;  // offers every message to ZEPLOR_D's dialog hook under this id first (0: not)
  bool readOnly = false;  // the caller's user may not change document settings
  std::wstring recordFile;  // the caller's settings record to start from (as --oemdev writes it), when given
  int pages = 1;  // the page shown this many times in the sheet (turning between them activates it again)
};

// Reads the arguments after "outside": <printer> <template id> <procedure>
// [--session document|printer|outside|empty] [--devoption <file>] [--hook <id>]
// [--read-only] [--record <file>] [--pages <n>] and then
// what drive takes (--capture, --oemdev, --answer, actions, ok|apply|cancel).
bool ParseOutsideArguments(const std::vector<std::wstring>& args, OUTSIDEREQUEST* request, std::wstring* error);

// Shows the page as the outside caller does and drives it. A printer sheet's
// DEVOPTION is stored as the printer's "DevOption" when the pages accepted
// OK or Apply, as the caller keeps what its sheet edited; the session's
// OEMDEV and DEVOPTION go to the files given.
int OutsideCommand(const OUTSIDEREQUEST& request, std::wstring* out);
