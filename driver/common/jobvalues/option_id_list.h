// The job's device-option choices the user-interface plug-in stores under the
// user's per-printer key and the renderer lays over its copy of the printer's
// DEVOPTION before it writes the PJL header.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devoption/devoption.h"

inline constexpr WCHAR kOptionIdListValue[] = L"OptionIdList";

#pragma pack(push, 1)
struct OPTIONIDLIST {
  uint32_t count;  // slots in use, at most 64
  uint32_t choice[kMaxDevOptions];
};
#pragma pack(pop)
static_assert(sizeof(OPTIONIDLIST) == 260);

// Writes the count of `opt` (taken to 0..64) and all 64 choices into `key`;
// 1 on success.
BOOL StoreOptionIdList(HKEY key, const DEVOPTION& opt);

// Lays the value in `key` over `opt`: the count (cut to the 64 slots, to the
// slots the value holds and, with a `list`, to its options) and the choices of
// the first count options; with a `list`, a choice the option does not have
// keeps `opt`'s. 1 when the value was read, else 0 with `opt` unchanged.
BOOL LoadOptionIdList(HKEY key, const DEVOPTITEM* list, DEVOPTION* opt);
