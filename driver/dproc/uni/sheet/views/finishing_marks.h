// Marks the paper view puts at the binding edge of the sheet: the binding
// margin, the punch holes, the staples and the two-sided binding marks.
#pragma once

#include "dproc/uni/sheet/views/paper_view_plan.h"

void PlanBindingMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                      BlitList& out);
void PlanPunchMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                    BlitList& out);
void PlanStapleMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                     BlitList& out);
void PlanDuplexMarks(const VIEWFACTS& facts, const OEMDEV& oem, const PAPERVIEWPLAN& plan, const BitmapSizeFn& size,
                     BlitList& out);
