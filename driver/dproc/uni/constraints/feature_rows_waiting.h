// The constraint rows whose page or dialog is not built yet: the control a
// row names is not in its page's template (an id of the feature table's
// own, 3001 to 3195, or the control the page will have), so a rule on it
// greys nothing a user sees. The issues that build the pages take their rows
// off this list; test_constraints checks that every other row's control is
// in the template of each page it names and that every row listed still
// waits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dproc/uni/constraints/feature_defs.h"

struct FEATUREROWWAITING {
  int32_t page;  // the row's first page
  const char* keyword;
  const char* second;  // radio rows: the option of the button, else ""
};

extern const FEATUREROWWAITING kFeatureRowsWaiting[];
extern const size_t kFeatureRowsWaitingCount;

// Whether the row is on the list.
bool WaitsForItsPage(const UIFEATUREDEF& row);
