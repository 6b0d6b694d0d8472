// N-up option rows.
#include "framework/nup_table.h"

#include "facts/system_facts.h"
#include "features/option_tables.h"
#include "session/session_accessors.h"

OPTIONITEM146* GetNupTable(PAGECONTEXT* context) {
  if (context == nullptr) return nullptr;
  // On NT 4 a session that is not empty gets the Layout page's table, which may be null.
  if (GetOSVersionClass() == kOsNT4 && !IsEmptySession(context)) return GetLayoutNupTable();
  return g_opt_Nup_op;
}
