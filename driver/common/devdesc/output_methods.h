// Which output methods a model offers: its own list where its data has one,
// else the job retention choices. The Basic page and the job's check keep to
// the same rule.
#pragma once

#include "common/devdesc/count_rows.h"
#include "common/devdesc/devdesc.h"

inline bool HasOwnOutputMethods(const DEVDESC& desc) { return CountRows(desc.OutputMethodRows) > 0; }
