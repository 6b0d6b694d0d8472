/*
 * Finds the host's record again from the DEVOBJ inside it.
 */
#include "host_device.h"

#include <type_traits>

// Standard layout guarantees that the first member lies at the record's own address.
static_assert(std::is_standard_layout_v<HostDevice>);

HostDevice* HostDevice::From(PDEVOBJ pdevobj) {
  if (pdevobj == nullptr || pdevobj->dwSize != sizeof(DEVOBJ)) return nullptr;
  auto* device = reinterpret_cast<HostDevice*>(pdevobj);
  return device->tag == kTag ? device : nullptr;
}
