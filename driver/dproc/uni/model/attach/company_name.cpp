// The vendor word as the driver shows it, for callers outside the set.
#include <windows.h>

#include <cstring>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "common/facts/vendor_word.h"

extern "C" void WINAPI GetCompanyName(WCHAR* buffer, DWORD capacity) {
  Barrier("GetCompanyName", [&] {
    if (buffer == nullptr || capacity == 0) return;
    std::memset(buffer, 0, capacity * sizeof(WCHAR));
    lstrcpynW(buffer, GetVendorWord(), static_cast<int>(capacity));
  });
}
