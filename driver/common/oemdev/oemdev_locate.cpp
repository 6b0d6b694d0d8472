#include "common/oemdev/oemdev_locate.h"

#include <cstdint>
#include <cstring>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "common/oemdev/devmode_shape.h"

extern "C" OEMDEV* WINAPI FindOEMDevPtr(DEVMODEW* dm) {
  return Barrier("FindOEMDevPtr", nullptr, [&]() -> OEMDEV* {
    if (dm == nullptr) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    if (!IsPublicDevModeSize(dm->dmSize)) {
      SetLastError(ERROR_INVALID_DATA);
      return nullptr;
    }
    const uint32_t header[3] = {kOEMDevSize, kOEMDevSignature, kOEMDevVersion};
    auto* priv = reinterpret_cast<uint8_t*>(dm) + dm->dmSize;
    const size_t extra = dm->dmDriverExtra;
    // A header whose record would run past the private bytes is no record: a
    // caller would read beyond the DEVMODE.
    if (extra >= kOEMDevSize) {
      for (size_t pos = 0; pos + kOEMDevSize <= extra; ++pos) {
        if (std::memcmp(priv + pos, header, sizeof header) == 0) return reinterpret_cast<OEMDEV*>(priv + pos);
      }
    }
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  });
}
