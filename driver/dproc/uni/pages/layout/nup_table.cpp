// N-up option rows.
#include "dproc/uni/pages/layout/nup_table.h"

#include "common/facts/system_facts.h"
#include "common/features/option_tables.h"
#include "common/session/session_accessors.h"

// Chooses the N-up rows by session and system, testing for null before the context is handed to
// the session check.
OPTIONITEM146* GetNupTable(PAGECONTEXT* context) {
  if (context == nullptr) return nullptr;
  if (GetOSVersionClass() == kOsNT4 && !IsEmptySession(context)) return GetLayoutNupTable();
  return g_opt_Nup_op;
}
