/*
 * Lends a device session to one callback: the session is cleaned up once `read` returns, so the
 * callback must not keep the pointer.
 */
#include "dproc/uni/printer/openiface/device_session_read.h"

#include "common/contracts/dproc_funcs.h"
#include "common/netaddr/device_host_resolve.h"

bool ReadDeviceSession(HANDLE printer, const DEVOPTION* opt, const std::function<void(DXLKSESSION*)>& read) {
  char address[kResolvedHostBytes] = {};
  if (opt == nullptr || !ResolveDeviceHost(nullptr, printer, opt, address)) return false;
  DXLKSESSION* session = DXLK_StartupAndGetAuth(printer, address);
  if (session == nullptr) return false;
  read(session);
  DXLK_Cleanup(session);
  return true;
}
