/*
 * Gathers the system class, connection state and session kind into one OLDWINDOWSFACTS, from which
 * the two rules decide without asking the system again.
 */
#include "dproc/uni/printer/config/old_windows_rules.h"

#include "common/facts/printer_facts.h"
#include "common/facts/system_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/printer/config/settings_page.h"

OLDWINDOWSFACTS CurrentOldWindowsFacts(PAGECONTEXT* context) {
  HANDLE printer = GetCurPrinter(context);
  // Without a usable handle the key is not looked up and the printer counts as no connection.
  const bool connection = printer != nullptr && printer != INVALID_HANDLE_VALUE && IsPrinterKeyMissing(printer);
  return {GetOSVersionClass(), connection, SessionKindByte(context)};
}

bool ShowsNt4Warning(const OLDWINDOWSFACTS& facts) { return facts.osClass == kOsNT4 && facts.sessionKind != 0; }

// A null opt counts as not blocked.
bool JobPromptsBlockedBySpooling(const OLDWINDOWSFACTS& facts, const DEVDESC& desc, const DEVOPTION* opt) {
  const bool beforeVista = facts.osClass != kOsVistaOrLater;
  return beforeVista && facts.connection && facts.sessionKind == 0 &&
         desc.sw(DevSwitch::EMFSpool) != 0 && opt != nullptr && opt->EMFSpool == 1;
}
