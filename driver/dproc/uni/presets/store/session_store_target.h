// Where the presets of a sheet's session are stored: its printer's name,
// driver name and this user's vendor word, and whether the user administers
// the printer (and may store shared presets).
#pragma once

#include <windows.h>

#include "common/facts/printer_facts.h"
#include "common/session/ui_session.h"

struct PresetStoreTarget {
  const WCHAR* vendor;
  const WCHAR* printerName;
  const WCHAR* driverName;
};

// The names behind a target, kept while it is used.
struct SessionPrinterNames {
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
};

// False when the session's printer names cannot be read.
bool SessionStoreTarget(PAGECONTEXT* context, SessionPrinterNames* names, PresetStoreTarget* target);
bool IsSessionPrinterAdmin(PAGECONTEXT* context);
