/*
 * Searches the option items by pName, compared as a number, not text; the first match decides.
 */
#include "common/facts/host_emf_spool.h"

BOOL IsHostEMFSpoolOn(const OPTITEM* hostItems, DWORD count) {
  if (hostItems == nullptr) return TRUE;
  for (DWORD i = 0; i < count; ++i) {
    if (reinterpret_cast<ULONG_PTR>(hostItems[i].pName) == kHostEmfSpoolItemName) return hostItems[i].Sel != 1;
  }
  return TRUE;
}
