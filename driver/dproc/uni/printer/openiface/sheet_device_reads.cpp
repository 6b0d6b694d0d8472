// A sheet's questions to the device: the session opened with the sheet's
// own settings, and the permanent settings and file information asked
// inside the interface's lock, handed to the sheet by the open interface's
// row (sheet/devicereads/device_reads.h).
#include "dproc/uni/printer/openiface/sheet_device_reads.h"

#include <cstring>

#include "common/contracts/dproc_funcs.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/printer/config/device_auth_options.h"
#include "dproc/uni/printer/openiface/dxlk_call.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"

namespace {

// The session's device host, refreshed; false when there is none. The host
// field may lack its terminator: at most its own length is read.
bool SheetHost(HWND owner, PAGECONTEXT* context, char (&host)[kDeviceHostChars + 1]) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr || GetCurOEMDev(context) == nullptr || IsEmptySession(context)) return false;
  FillDeviceHostAddr(owner, context);
  std::memcpy(host, work->deviceHost, kDeviceHostChars);
  host[kDeviceHostChars] = '\0';
  return host[0] != '\0';
}

bool HasHost(HWND owner, PAGECONTEXT* context) {
  char host[kDeviceHostChars + 1] = {};
  return SheetHost(owner, context, host);
}

DXLKSESSION* Connect(HWND owner, PAGECONTEXT* context) {
  char host[kDeviceHostChars + 1] = {};
  if (!SheetHost(owner, context, host)) return nullptr;
  OEMDEV* oem = GetCurOEMDev(context);
  const int32_t intervening = IsInterveningServerAuth(GetCurDevOption(context)) ? 1 : 0;
  // Without an owner nothing is shown: a refused login only fails.
  return owner != nullptr ? DXLK_StartupAndConnect(owner, GetCurPrinter(context), oem, host, intervening)
                          : DXLK_Hidden_StartupAndConnect(GetCurPrinter(context), oem, host, intervening);
}

bool PermanentSetting(DXLKSESSION* session, int32_t kind, void* answer, size_t size) {
  if (session == nullptr || session->access == nullptr || answer == nullptr || size == 0) return false;
  JudgeDxlkResult(session, CallDxlk<&DXLKFUNCS::DXLKGetDevicePermanentSetting>(session->access, kind, answer));
  return session->lastResult == 0;
}

bool FileInfo(DXLKSESSION* session, int32_t kind, const int32_t (&request)[4], void* answer, size_t size) {
  if (session == nullptr || session->access == nullptr || answer == nullptr || size == 0) return false;
  JudgeDxlkResult(session, CallDxlk<&DXLKFUNCS::DXLKGetFileInfo>(session->access, kind, request, answer));
  return session->lastResult == 0;
}

}  // namespace

const DEVICEREADS kSheetDeviceReads = {&HasHost, &Connect, &PermanentSetting, &FileInfo};
