#include "dproc/uni/presets/store/session_auth.h"

#include "common/auth/auth_record.h"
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
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr || !SessionTarget(context, &printer, &oem)) return true;
  // A record an earlier apply handed out without the credentials, and that
  // nothing has read them into since, holds none to store: the store keeps
  // what the user entered.
  if ((work->flags & kWorkAuthenticationRead) == 0) return true;
  if (SaveAuthenticationSettings(printer, oem) == FALSE) {
    // What the user typed is nowhere else: it stays in the session, read,
    // for the user to apply again.
    Trace(L"authentication store: the user's authentication values were not all written; the sheet keeps them");
    return false;
  }
  // The record goes to the host, which keeps it where it chooses (the
  // printer's default for every user among them): the credentials leave it,
  // and what the user does next reads them from the store again.
  ClearStoredCredentials(oem);
  work->flags &= ~kWorkAuthenticationRead;
  return true;
}
