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

OEMDEV* HostDevMode::oem() {
  DEVMODEW* d = dm();
  if (d == nullptr || d->dmDriverExtra < kHostPrivateSize + sizeof(OEMDEV)) return nullptr;
  if (size_t(d->dmSize) + d->dmDriverExtra > bytes_.size()) return nullptr;
  return reinterpret_cast<OEMDEV*>(bytes_.data() + d->dmSize + kHostPrivateSize);
}
