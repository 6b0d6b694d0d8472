/*
 * Makes one silent login attempt through a module's exports, binding both connect and cleanup
 * first so that no session is opened that could not be released.
 */
#include "common/devaccess/device_login.h"

#include <cstring>

#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_exports.h"

int32_t CheckDeviceLoginByModule(HMODULE module, HANDLE printer, const char* address, OEMDEV* oem,
                                 char (&detail)[260]) {
  if (address == nullptr || address[0] == '\0') return kLoginNotStarted;
  auto connect = ZEPLOR_BIND_DPROC(module, DXLK_Hidden_StartupAndConnect);
  auto cleanup = ZEPLOR_BIND_DPROC(module, DXLK_Cleanup);
  if (connect == nullptr || cleanup == nullptr) return kLoginNotStarted;
  DXLKSESSION* session = connect(printer, oem, address, 0);
  if (session == nullptr) return kLoginNotStarted;
  if (session->detail != nullptr) {
    // The zero fill and the 259-character limit keep the copy terminated; without a session,
    // `detail` stays untouched.
    std::memset(detail, 0, sizeof detail);
    std::strncpy(detail, session->detail, sizeof detail - 1);
  }
  // Read before cleanup, which frees the session.
  int32_t result = session->lastResult;
  cleanup(session);
  return result;
}
