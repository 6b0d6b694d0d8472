/*
 * Builds and checks a DEVMODE held as one block of bytes. The constructor lays out a new one,
 * FromBytes takes bytes as they come, and oem() asks ShapeProblem before it points into either.
 */
#include "host_devmode.h"

#include <cstring>

HostDevMode::HostDevMode(DWORD pluginSize) : bytes_(sizeof(DEVMODEW) + kHostPrivateSize + pluginSize) {
  DEVMODEW* d = dm();
  d->dmSize = sizeof(DEVMODEW);
  d->dmSpecVersion = DM_SPECVERSION;
  d->dmDriverExtra = static_cast<WORD>(kHostPrivateSize + pluginSize);
  WORD hostSize = kHostPrivateSize;
  std::memcpy(bytes_.data() + sizeof(DEVMODEW) + kHostPrivateSizeOffset, &hostSize, sizeof hostSize);
}

HostDevMode HostDevMode::FromBytes(const void* data, size_t size) {
  HostDevMode copy;
  copy.bytes_.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
  return copy;
}

const wchar_t* HostDevMode::ShapeProblem() const {
  const DEVMODEW* d = dm();
  if (d == nullptr || bytes_.size() < sizeof(DEVMODEW)) return L"the DEVMODE is shorter than its public part";
  // Where the private parts begin depends on dmSize alone: any other value
  // would read them from the wrong place.
  if (d->dmSize != sizeof(DEVMODEW)) return L"the DEVMODE's dmSize is not the size of a public DEVMODE";
  // Only a plug-in part of exactly sizeof(OEMDEV) passes, so a DEVMODE built with another
  // pluginSize has no oem().
  if (d->dmDriverExtra != kHostPrivateSize + sizeof(OEMDEV))
    return L"the DEVMODE's dmDriverExtra does not cover the host's part and the plug-in's part";
  // Has to come before the read below: it proves that the host's 256 bytes are there, offsets 114
  // and 115 among them.
  if (size_t(d->dmSize) + d->dmDriverExtra != bytes_.size())
    return L"the DEVMODE's dmSize and dmDriverExtra do not add up to its length";
  WORD hostSize = 0;
  std::memcpy(&hostSize, bytes_.data() + d->dmSize + kHostPrivateSizeOffset, sizeof hostSize);
  if (hostSize != kHostPrivateSize) return L"the host's own part of the DEVMODE records another size";
  return nullptr;
}

// The pointer leads into bytes_ and is good only as long as they stay in place.
OEMDEV* HostDevMode::oem() {
  if (ShapeProblem() != nullptr) return nullptr;
  return reinterpret_cast<OEMDEV*>(bytes_.data() + dm()->dmSize + kHostPrivateSize);
}
