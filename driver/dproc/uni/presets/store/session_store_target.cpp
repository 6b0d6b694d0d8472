/*
 * Reads the printer and driver names through the session's printer handle; the target points into
 * the caller's `names`, which must outlive it.
 */
#include "dproc/uni/presets/store/session_store_target.h"

#include "common/facts/vendor_word.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/controls/value_text.h"

bool SessionStoreTarget(PAGECONTEXT* context, SessionPrinterNames* names, PresetStoreTarget* target) {
  const HANDLE printer = GetCurPrinter(context);
  if (!QueryPrinterName(printer, names->printer, 260) || !QueryDriverName(printer, names->driver)) return false;
  *target = {GetVendorWord(), names->printer, names->driver};
  return true;
}

bool IsSessionPrinterAdmin(PAGECONTEXT* context) {
  WCHAR printerName[260] = {};
  // A printer whose name cannot be read counts as not administered.
  return QueryPrinterName(GetCurPrinter(context), printerName, 260) && HasPrinterAdminAccess(printerName);
}
