// Page numbers of the paper view: which label goes into which cell of the
// N-up frame for plain N-up, combination and booklet sheets.
#pragma once

#include <vector>

#include "dproc/uni/sheet/views/paper_view_plan.h"

// A page number: page `number`, or with `fromLast` the last page less `number` (N-k).
struct PAGELABEL {
  bool fromLast;
  int number;
  bool operator==(const PAGELABEL&) const = default;
};

// The image id of a label (the mask is the next id); 0 for a number without a picture.
int PageLabelImage(PAGELABEL label);

enum class LabelPlace { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight };

// One label in a cell; the cell is relative to K's top-left corner.
struct LABELCELL {
  RECT cell;
  PAGELABEL label;
  LabelPlace place;
};

// The labels for a frame of width W and height H; empty when none are drawn.
std::vector<LABELCELL> PageLabelCells(const VIEWFACTS& facts, const OEMDEV& oem, int W, int H, int landscape);

void PlanPageLabels(const VIEWFACTS& facts, const OEMDEV& oem, const RECT& cells, int landscape,
                    const BitmapSizeFn& size, BlitList& out);
