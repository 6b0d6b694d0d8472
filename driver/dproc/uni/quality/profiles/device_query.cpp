#include "dproc/uni/quality/profiles/device_query.h"

#include <cstring>
#include <memory>

#include "common/facts/printer_facts.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

OpenInterfaceProfileRead g_openInterfaceRead = nullptr;

struct LocalBlock {
  void operator()(ProfileInfo* p) const { LocalFree(p); }
};

DeviceProfileLists FromOpenInterface(PAGECONTEXT* context, const DEVDESC* desc) {
  if (g_openInterfaceRead == nullptr) return {};
  auto answer = std::make_unique<DXLKPROFILEANSWER>();
  std::memset(answer.get(), 0, sizeof *answer);
  // A failed call leaves the answer zeroed: empty lists.
  if (!g_openInterfaceRead(context, answer.get())) return {};
  std::unique_ptr<ProfileInfo, LocalBlock> info(SplitDeviceProfileAnswer(*answer));
  return BuildDeviceProfileEntries(info.get(), desc);
}

DeviceProfileLists FromSnmp(PAGECONTEXT* context, const DEVDESC* desc) {
  const DDPROCFUNCS& device = DDProc();
  if (device.MIB_IsModelOK == nullptr || device.MIB_ProfileRequest == nullptr || device.MIB_FreeProfileInfo == nullptr) {
    return {};
  }
  // The device the printer's other device questions go to: its port's
  // address, or the address the user gave in the acquisition setting.
  char address[kResolvedHostBytes] = {};
  if (!ResolveDeviceHost(nullptr, GetCurPrinter(context), GetCurDevOption(context), address) || address[0] == '\0') {
    return {};
  }
  address[kResolvedHostBytes - 1] = '\0';
  if (!device.MIB_IsModelOK(address)) {
    Trace(L"profile management: the device at the printer's port is not this model");
    return {};
  }
  ProfileInfo* info = device.MIB_ProfileRequest(address);
  if (info == nullptr) return {};
  DeviceProfileLists lists = BuildDeviceProfileEntries(info, desc);
  device.MIB_FreeProfileInfo(info);
  return lists;
}

}  // namespace

void SetOpenInterfaceProfileRead(OpenInterfaceProfileRead read) { g_openInterfaceRead = read; }

DeviceProfileLists AskDeviceProfiles(PAGECONTEXT* context, const DEVDESC* desc) {
  if (context == nullptr || desc == nullptr) return {};
  return desc->sw(DevSwitch::ColorProfileSource) != 0 ? FromOpenInterface(context, desc) : FromSnmp(context, desc);
}
