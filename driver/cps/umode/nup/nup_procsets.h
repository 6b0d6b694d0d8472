// The N-up procedure sets the plug-in writes in place of the host's own, one
// per order in which the cells of a sheet are filled.
#pragma once

#include <cstddef>

// Slots of each set; a set of fewer lines ends at a null slot.
inline constexpr size_t kNupProcSetSlots = 52;

enum class NupProcSet {
  kRows,             // rightwards along a row, then the next row down
  kColumns,          // down a column, then the next column to the right
  kLeftwardRows,     // leftwards along a row, then the next row down
  kLeftwardColumns,  // down a column, then the next column to the left
  kUpwardColumns,    // up a column, then the next column to the right
};

// The set's lines (each ending CR LF), kNupProcSetSlots slots.
const char* const* NupProcSetLines(NupProcSet set);
