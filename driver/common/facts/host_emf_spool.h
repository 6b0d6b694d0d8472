// The host driver's own EMF spooling switch, read from its option items.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <compstui.h>

// The name of the host's option item for EMF spooling (a resource id).
inline constexpr ULONG_PTR kHostEmfSpoolItemName = 419;

// 0 when the host's EMF spooling item has selection 1 (spooling off), else 1,
// also without such an item or without items (a session without host items).
BOOL IsHostEMFSpoolOn(const OPTITEM* hostItems, DWORD count);
