// The constraint marks of option rows, kept per open sheet. The option rows
// themselves are process-wide (their keywords, values and names do not
// change after attach); whether a row is constrained belongs to the sheet
// whose pass marked it, so two sheets open in one process never share their
// marks. A pass reads and writes marks through RowConstrained and
// SetRowConstrained: inside an ActiveConstraintMarks scope they use the
// marks of that scope's session, outside any scope (a pass without a
// session) the row's own field. Everything else that shows or asks about a
// mark (drawing a list, the availability of an option) reads the marks of
// its own sheet with SheetRowConstrained, whether a pass runs or not.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/features/option_item.h"
#include "common/session/ui_session.h"

int32_t RowConstrained(const OPTIONITEM* row);
void SetRowConstrained(OPTIONITEM* row, int32_t held);

// The mark of `row` as the sheet of session `work` shows it: that session's
// marks; without a session (a pass without a sheet) as RowConstrained.
int32_t SheetRowConstrained(const SESSIONWORK* work, const OPTIONITEM* row);

// The marks of the session behind `work` are the active ones for the length
// of the scope (on this thread); a null `work` leaves the rows' own fields.
class ActiveConstraintMarks {
 public:
  explicit ActiveConstraintMarks(SESSIONWORK* work);
  ~ActiveConstraintMarks();
  ActiveConstraintMarks(const ActiveConstraintMarks&) = delete;
  ActiveConstraintMarks& operator=(const ActiveConstraintMarks&) = delete;

 private:
  void* outer_;
};

// The marks of the session behind `work`, ordered by row; empty without any.
std::vector<std::pair<const OPTIONITEM*, int32_t>> SessionConstraintMarks(const SESSIONWORK* work);

// Frees the marks of the session behind `work`; the next pass builds them again.
void FreeSessionConstraintMarks(SESSIONWORK* work);
