// The Summary panel: a grid of 5 x 3 icons that sums up the settings, each
// with the rows of the view-tip texts that make its tooltip.
#pragma once

#include <vector>

#include "common/devoption/devoption.h"
#include "dproc/uni/sheet/views/view_facts.h"

inline constexpr int kSummaryColumns = 5;
inline constexpr int kSummaryRows = 3;

// One masked pair of a cell; cells draw their layers in order.
struct ICONLAYER {
  int image;
  int mask;
  bool operator==(const ICONLAYER&) const = default;
};

struct SUMMARYCELL {
  int row;     // 0-2
  int column;  // 0-4
  std::vector<ICONLAYER> layers;
  std::vector<int> codes;  // rows of "ViewTipsStr"
};

// The drawn cells in drawing order; a cell whose switch is off is absent.
std::vector<SUMMARYCELL> PlanSummaryCells(const VIEWFACTS& facts, const OEMDEV& oem, const DEVOPTION* devOption,
                                          const DEVOPTITEM* devOptionList);
