// What the printer pages do differently on old Windows versions. On Windows
// NT 4.0 the Configure page warns once that the model is not fully served
// there (not on an outside caller's sheet, kind byte 0). Before Windows
// Vista, a printer connection with EMF spooling on renders its jobs on the
// print server, where no prompt of the job reaches the user: on an outside
// caller's sheet the authentication and account-track choices and the two
// attestation switches are then greyed. On Vista and later (this system
// among them) neither applies.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/session/ui_session.h"

struct OLDWINDOWSFACTS {
  int osClass;       // GetOSVersionClass
  bool connection;   // the printer is a connection to another machine's printer
  int sessionKind;   // the session's kind byte, -1 without one
};

// The facts of the running system, the session's printer and kind.
OLDWINDOWSFACTS CurrentOldWindowsFacts(PAGECONTEXT* context);

// The Configure page opens with the NT 4.0 warning.
bool ShowsNt4Warning(const OLDWINDOWSFACTS& facts);

// Job prompts cannot reach the user: a system before Vista, a printer
// connection, an outside caller's sheet, a model with EMF spooling and the
// spooling word of `opt` set.
bool JobPromptsBlockedBySpooling(const OLDWINDOWSFACTS& facts, const DEVDESC& desc, const DEVOPTION* opt);
