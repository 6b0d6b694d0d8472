// Whole DEVMODEs as the host builds them: the public part, the host driver's
// own private part (which records its own size at offset 114) and the
// plug-in's private part behind it.
#pragma once

#include <windows.h>

#include <vector>

#include "common/oemdev/oemdev.h"

// Size of the host's own private part in this stand-in.
inline constexpr WORD kHostPrivateSize = 256;
inline constexpr size_t kHostPrivateSizeOffset = 114;

class HostDevMode {
 public:
  HostDevMode() = default;
  // A zeroed DEVMODE with room for the host's part and `pluginSize` bytes,
  // dmSize, dmSpecVersion, dmDriverExtra and the host part's size filled in.
  explicit HostDevMode(DWORD pluginSize);
  // A copy of bytes from elsewhere (an application's DEVMODE).
  static HostDevMode FromBytes(const void* data, size_t size);

  DEVMODEW* dm() { return bytes_.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes_.data()); }
  const DEVMODEW* dm() const { return bytes_.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(bytes_.data()); }
  // The plug-in's part, or null when the DEVMODE is not one this host
  // reads (ShapeProblem says why).
  OEMDEV* oem();
  // Null when the DEVMODE has the shape this host builds: dmSize of the
  // current public DEVMODE, the host's own part of its recorded size behind
  // it, then the plug-in's part, dmDriverExtra covering both and the bytes
  // ending there. Otherwise what is wrong, in words for the user.
  const wchar_t* ShapeProblem() const;
  size_t size() const { return bytes_.size(); }

 private:
  std::vector<BYTE> bytes_;
};
