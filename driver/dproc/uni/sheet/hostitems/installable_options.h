// The host driver's own installable-option items (memory, paper cassettes,
// duplexer, manual feeder, hard disk, memory card) kept in step with the
// device options, and the memory item's value kept as printer data, so the
// host's PostScript output knows what the device has installed.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/session/ui_session.h"

// The host's memory item: its name is this string resource id.
inline constexpr ULONG_PTR kHostMemoryItemName = 400;
inline constexpr const WCHAR* kFreeMemValue = L"FreeMem";

// Sets the host's level-2 items named by the texts of `strings` (the image
// library's string table) from the device options of `list` chosen in
// `devOption`, and lets the host update each. Nothing for a null context, the
// empty session or a session without host items.
void FillDevOptionStatus(PAGECONTEXT* context, const DEVOPTITEM* list, const DEVOPTION* devOption, HMODULE strings);

// Writes the memory item's selection as the printer data "FreeMem"
// (REG_DWORD) of the session's printer.
void SaveFreeMemData(PAGECONTEXT* context);
