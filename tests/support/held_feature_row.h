// A feature row of the library's constraint engine that a holding rule
// disabled, as a pass leaves it, for the life of the object: the dialogs'
// own states must keep its control and companions grey.
#pragma once

#include <initializer_list>
#include <vector>

#include "dproc/uni/constraints/feature_defs.h"
#include "dproc/uni/constraints/constraints_attach.h"

class HeldFeatureRow {
 public:
  HeldFeatureRow(int page, int controlId, int32_t kind, std::initializer_list<int> related) {
    UIFEATURE row{};
    row.controlId = controlId;
    size_t i = 0;
    for (int id : related) row.related[i++] = id;
    row.pages[0] = page;
    row.kind = kind;
    row.disabled = 1;
    rows_.push_back(row);
  }
  ~HeldFeatureRow() { rows_.pop_back(); }
  HeldFeatureRow(const HeldFeatureRow&) = delete;
  HeldFeatureRow& operator=(const HeldFeatureRow&) = delete;
  // The rule lets the row go (true) or holds it again.
  void Release(bool released) { rows_.back().disabled = released ? 0 : 1; }

 private:
  std::vector<UIFEATURE>& rows_ = LibraryConstraintEngine().table.rows;
};
