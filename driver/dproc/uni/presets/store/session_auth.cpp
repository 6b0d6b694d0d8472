#include "dproc/uni/presets/store/session_auth.h"

#include "common/auth/auth_store.h"
#include "common/session/session_accessors.h"
#include "common/session/ui_session.h"
#include "common/trace/trace.h"

namespace {

// The session's printer and settings, or false for a session without them
// (the empty session of an outside caller has no printer's user to read).
bool SessionTarget(PAGECONTEXT* context, HANDLE* printer, OEMDEV** oem) {
  if (IsEmptySession(context)) return false;
  *printer = GetCurPrinter(context);
  *oem = GetCurOEMDev(context);
  return *printer != nullptr && *printer != INVALID_HANDLE_VALUE && *oem != nullptr;
}

}  // namespace

void LoadSessionAuthentication(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  HANDLE printer = nullptr;
  OEMDEV* oem = nullptr;
  if (work == nullptr || (work->flags & kWorkAuthenticationRead) != 0 || !SessionTarget(context, &printer, &oem)) return;
  LoadAuthenticationSettings(printer, oem);
  work->flags |= kWorkAuthenticationRead;
}

bool SaveSessionAuthentication(PAGECONTEXT* context) {
  HANDLE printer = nullptr;
  OEMDEV* oem = nullptr;
  if (GetSessionWork(context) == nullptr || !SessionTarget(context, &printer, &oem)) return true;
  if (SaveAuthenticationSettings(printer, oem)) return true;
  Trace(L"authentication store: the user's authentication values were not all written");
  return false;
}
