#include "dproc/uni/sheet/fields/edit_fields_load.h"

#include "dproc/uni/sheet/fields/edit_field_defs.h"

void LoadEditFields(const DEVICEDATAREAD& data) { LoadEditFieldDefs(data.file); }

void FreeEditFields() { FreeEditFieldDefs(); }
