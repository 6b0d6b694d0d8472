/*
 * Keeps nonzero constraint marks in a map keyed by row address, which the session holds as an
 * untyped pointer. Opening a scope creates that map if needed and makes it the thread's active
 * one. Reads and writes then bypass the row's own field until the scope ends.
 */
#include "dproc/uni/constraints/constraint_marks.h"

#include <algorithm>
#include <new>
#include <unordered_map>

namespace {

using Marks = std::unordered_map<const OPTIONITEM*, int32_t>;

thread_local Marks* t_active = nullptr;

// Null without a session or when the allocation fails.
Marks* MarksOf(SESSIONWORK* work) {
  if (work == nullptr) return nullptr;
  if (work->constraintMarks == nullptr) work->constraintMarks = new (std::nothrow) Marks();
  return static_cast<Marks*>(work->constraintMarks);
}

}  // namespace

int32_t RowConstrained(const OPTIONITEM* row) {
  if (row == nullptr) return 0;
  if (t_active == nullptr) return row->constrained;
  auto found = t_active->find(row);
  return found != t_active->end() ? found->second : 0;
}

int32_t SheetRowConstrained(const SESSIONWORK* work, const OPTIONITEM* row) {
  if (row == nullptr) return 0;
  if (work == nullptr) return RowConstrained(row);
  const auto* marks = static_cast<const Marks*>(work->constraintMarks);
  if (marks == nullptr) return 0;
  auto found = marks->find(row);
  return found != marks->end() ? found->second : 0;
}

void SetRowConstrained(OPTIONITEM* row, int32_t held) {
  if (row == nullptr) return;
  if (t_active == nullptr) {
    row->constrained = held;
  } else if (held != 0) {
    (*t_active)[row] = held;
  } else {
    // Zero is stored as absence, which lookups read back as 0.
    t_active->erase(row);
  }
}

// Without a map to activate, an enclosing scope's marks stay active.
ActiveConstraintMarks::ActiveConstraintMarks(SESSIONWORK* work) : outer_(t_active) {
  if (Marks* marks = MarksOf(work)) t_active = marks;
}

ActiveConstraintMarks::~ActiveConstraintMarks() { t_active = static_cast<Marks*>(outer_); }

std::vector<std::pair<const OPTIONITEM*, int32_t>> SessionConstraintMarks(const SESSIONWORK* work) {
  std::vector<std::pair<const OPTIONITEM*, int32_t>> marks;
  if (work == nullptr || work->constraintMarks == nullptr) return marks;
  const auto* held = static_cast<const Marks*>(work->constraintMarks);
  marks.assign(held->begin(), held->end());
  // Hash order is unspecified; sorting lets two snapshots be compared.
  std::sort(marks.begin(), marks.end());
  return marks;
}

// Must not run inside a scope on the same session, as t_active would still point to the deleted
// map.
void FreeSessionConstraintMarks(SESSIONWORK* work) {
  if (work == nullptr || work->constraintMarks == nullptr) return;
  delete static_cast<Marks*>(work->constraintMarks);
  work->constraintMarks = nullptr;
}
