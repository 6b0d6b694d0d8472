// The staple positions and punch patterns that the binding edge rules out:
// the rows are marked (a warning icon beside them) for the binding's side.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

// True when the binding side `bindingCode` (15 left, 16 right, 17 top) rules
// out the position of `row`. The rule travels with the row: the attach
// copied it into the row of the same keyword, so the mark falls on the
// position the constraint rules refuse whatever order the model lists its
// rows in.
bool IsPositionRuledOut(const POSITIONROW& row, int bindingCode);

// Marks the ruled-out rows of the model's staple and punch lists in the
// session's constraint marks (marks are only ever added here; the rules'
// next pass starts them afresh). Models that bind by long and short edges
// have no side rules. Answers 1.
int MaskFinishingPositions(const DEVDESC& desc, const OEMDEV& oem, SESSIONWORK* work);
