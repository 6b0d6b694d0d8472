// The Layout page's copy of the N-up rows, filled at attach.
#include "dproc/uni/pages/layout/nup_table.h"
#include "dproc/uni/pages/layout/layout_tables.h"

OPTIONITEM146* GetLayoutNupTable() { return g_opt_Nup_op_Second; }
