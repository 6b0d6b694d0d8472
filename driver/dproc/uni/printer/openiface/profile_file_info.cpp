/*
 * Registers a reader that asks the device for its profiles through a session for the context's
 * current printer and settings, and has the call write straight into the caller's answer.
 */
#include "dproc/uni/printer/openiface/profile_file_info.h"

#include "common/session/session_accessors.h"
#include "dproc/uni/printer/openiface/device_session_read.h"
#include "dproc/uni/printer/openiface/dxlk_call.h"
#include "dproc/uni/quality/profiles/device_query.h"

namespace {

bool ReadProfiles(PAGECONTEXT* context, DXLKPROFILEANSWER* answer) {
  if (!DxlkBound()) return false;
  const int32_t request[4] = {0, 1, kDxlkProfileEntries, 0};
  return ReadDeviceSession(GetCurPrinter(context), GetCurDevOption(context), [&](DXLKSESSION* session) {
    // Without an access handle no request is made and this callback leaves the answer untouched.
    if (session->access == nullptr) return;
    CallDxlk<&DXLKFUNCS::DXLKGetFileInfo>(static_cast<DXLKHANDLE>(session->access), kDxlkProfileKind, request,
                                          static_cast<void*>(answer));
  });
}

}  // namespace

void ProvideOpenInterfaceProfileRead() { SetOpenInterfaceProfileRead(&ReadProfiles); }
