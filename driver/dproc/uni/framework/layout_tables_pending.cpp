// Tables that the Layout page will provide: until it does, their users see
// them as missing and leave the feature out.
#include "framework/nup_table.h"

OPTIONITEM146* GetLayoutNupTable() { return nullptr; }
