/*
 * Reaches the host's option items through the page's document session; when a link on the way is
 * null, the default HOSTITEMS with count 0 goes back.
 */
#include "dproc/uni/sheet/hostitems/host_items_of.h"

#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"

HOSTITEMS HostItemsOf(PAGECONTEXT* context) {
  HOSTITEMS host;
  DOCSESSION* doc = GetSheetDocSession(context);
  if (doc == nullptr || doc->cuipParam == nullptr || doc->cuipParam->pDrvOptItems == nullptr) return host;
  host.items = doc->cuipParam->pDrvOptItems;
  host.count = doc->cuipParam->cDrvOptItems;
  host.driverUI = doc->driverUI;
  host.uiObject = doc->cuipParam->poemuiobj;
  return host;
}
