// The Layout page's copy of the N-up rows, filled at attach.
#include "framework/nup_table.h"
#include "pagetables/layout_tables.h"

OPTIONITEM146* GetLayoutNupTable() { return g_opt_Nup_op_Second; }
