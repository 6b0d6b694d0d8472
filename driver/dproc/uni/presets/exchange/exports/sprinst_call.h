// How every settings entry point answers its caller: the work's result code,
// and no exception ever leaves the library (a failed allocation is code 6).
#pragma once

#include <windows.h>

#include "dproc/uni/presets/exchange/exports/sprinst_result.h"

template <typename Work>
LONG SprinstCall(Work work) {
  try {
    return static_cast<LONG>(work());
  } catch (...) {
    return static_cast<LONG>(kSprinstMemory);
  }
}
