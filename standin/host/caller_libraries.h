// What an application outside the driver holds while it shows our pages
// itself (the outside caller's sheet, the colour-adjust view's host):
// ZEPLOR_U and ZEPLOR_S loaded from the printer's driver folder (and
// ZEPLOR_D when its dialog hook is asked for), the printer opened, and its
// own settings started from the model's defaults for that printer.
#pragma once

#include <windows.h>

#include <string>

#include "caller_session.h"

struct CallerLibraries {
  HMODULE ui = nullptr;       // ZEPLOR_U
  HMODULE dialogs = nullptr;  // ZEPLOR_S
  HMODULE device = nullptr;   // ZEPLOR_D, for its dialog hook
  HANDLE printer = nullptr;
  CallerLibraries() = default;
  CallerLibraries(const CallerLibraries&) = delete;
  CallerLibraries& operator=(const CallerLibraries&) = delete;
  ~CallerLibraries();
};

// Loads ZEPLOR_U and ZEPLOR_S and opens `printer`; false with the reason in
// `out`.
bool OpenCallerLibraries(const std::wstring& printer, CallerLibraries* libs, std::wstring* out);

// The caller's session settings for `printer`: the model's defaults, which
// ZEPLOR_U hands to outside callers; false with the reason in `out`.
bool StartCallerSettings(HMODULE ui, const std::wstring& printer, CallerSession* session, std::wstring* out);
