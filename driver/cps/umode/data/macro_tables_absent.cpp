// Until the macro file is read at attach every table is absent, so the
// writers that use the templates write nothing.
#include "data/macro_tables.h"

const MACRO_ENTRY* BeginPageTable() { return nullptr; }
const MACRO_SHORT_ENTRY* NamedMacroTable() { return nullptr; }
const MACRO_ENTRY* PjlStartCommandTable() { return nullptr; }
const MACRO_ENTRY* PjlEndCommandTable() { return nullptr; }
int PjlKeyId() { return 1; }
int PjlModelId() { return 0; }
