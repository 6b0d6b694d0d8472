// The length of a description list, which ends with a row whose keyword is empty.
#pragma once

#include <cstddef>

// Rows before the end row; 0 for a missing list.
template <typename Row>
size_t CountRows(const Row* rows) {
  size_t n = 0;
  while (rows != nullptr && rows[n].head.keyword[0] != '\0') ++n;
  return n;
}
