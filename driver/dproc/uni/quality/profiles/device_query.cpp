#include "dproc/uni/quality/profiles/device_query.h"

#include <cstring>
#include <memory>

#include "common/facts/printer_facts.h"
#include "common/handles/handles.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/devicereads/device_reads.h"

namespace {

// The request of kind 8: from the first profile, all of them, at most as
// many as the answer holds.
constexpr int32_t kProfileRequest[4] = {0, 1, kDxlkProfileEntries, 0};

DeviceProfileLists FromOpenInterface(HWND owner, PAGECONTEXT* context, const DEVDESC& desc) {
  auto answer = std::make_unique<DXLKPROFILEANSWER>();
  std::memset(answer.get(), 0, sizeof *answer);
  bool answered = false;
  WithDeviceSession(owner, context, [&](DXLKSESSION* session) {
    answered = ReadFileInfo(session, kDxlkProfileKind, kProfileRequest, answer.get(), sizeof *answer);
    if (!answered) {
      Trace(L"profile management: the device answered %d (%hs) to the profile list", session->lastResult,
            session->detail != nullptr ? session->detail : "");
    }
  });
  // A refused or failed call may have left anything in the answer: none of it is read.
  if (!answered) return {};
  LocalBlock<ProfileInfo> info(SplitDeviceProfileAnswer(*answer));
  return BuildDeviceProfileEntries(info.get(), desc);
}

DeviceProfileLists FromSnmp(PAGECONTEXT* context, const DEVDESC& desc) {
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

DeviceProfileLists AskDeviceProfiles(HWND owner, PAGECONTEXT* context, const DEVDESC& desc) {
  // A model without data names no source to ask.
  if (context == nullptr || IsEmptyDevDesc(desc)) return {};
  return desc.sw(DevSwitch::ColorProfileSource) != 0 ? FromOpenInterface(owner, context, desc)
                                                      : FromSnmp(context, desc);
}
