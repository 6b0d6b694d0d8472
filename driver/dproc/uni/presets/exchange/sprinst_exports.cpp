// The settings exchange's result texts for callers outside the library (the
// rendering plug-in's escape copies it into the application's buffer).
#include <windows.h>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/presets/exchange/sprinst_errors.h"

extern "C" const char* WINAPI SPRINST_GetErrorMsg(DWORD code) {
  return Barrier("SPRINST_GetErrorMsg", nullptr, [&]() -> const char* { return GetSprinstErrorText(code); });
}
