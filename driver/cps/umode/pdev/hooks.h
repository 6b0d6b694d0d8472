// The hooks that do their own work before (or instead of) the host's
// function, and the slots of the host functions they call.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/oemdev/record_facts.h"

inline constexpr size_t kSlotStartPage = 13;
inline constexpr size_t kSlotEscape = 15;
inline constexpr size_t kSlotStartDoc = 16;
inline constexpr size_t kSlotEndDoc = 17;

BOOL APIENTRY StartPageHook(SURFOBJ* pso);
BOOL APIENTRY StartDocHook(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId);
BOOL APIENTRY EndDocHook(SURFOBJ* pso, FLONG fl);
ULONG APIENTRY EscapeHook(SURFOBJ* pso, ULONG iEsc, ULONG cjIn, PVOID pvIn, ULONG cjOut, PVOID pvOut);
