// The constraint rows that no control of this model shows. The setting a
// row names stays bound, so the rules still read and force it, but no page
// or dialog of this model has a control for it: the row lists no page and
// names control 0, and this list says why. test_constraints checks that the
// two agree and that every other row's control is in the template of each
// page it names.
#pragma once

#include "dproc/uni/constraints/feature_defs.h"

struct FEATUREROWUNSHOWN {
  const char* keyword;
  const char* second;  // radio rows: the option of the button, else ""
  const char* reason;  // why this model shows no control for it
};

extern const FEATUREROWUNSHOWN kFeatureRowsUnshown[];
extern const size_t kFeatureRowsUnshownCount;

// The list's entry for the row, or null when the row has a control.
const FEATUREROWUNSHOWN* UnshownFeatureRow(const UIFEATUREDEF& row);
