/*
 * Looks up option keywords by walking a table until the value matches or the empty keyword ends
 * it. The stride for a feature's table comes from its first row, so tables of any row size work.
 */
#include "common/features/option_keywords.h"

#include "common/features/feature_table.h"

const char* FeatureOptionKeyword(const char* feature, int value) {
  const OPTIONITEM* first = FindFeatureOptions(feature);
  if (first == nullptr || first->rowSize <= 0) return nullptr;
  const int i = DeviceRowIndex(first, static_cast<size_t>(first->rowSize), value);
  return i < 0 ? nullptr : OptionRowAt(first, static_cast<size_t>(first->rowSize), static_cast<size_t>(i))->keyword;
}

// With duplicate values the first row wins. The walk has no other bound than the end row, so a
// table must have one.
int DeviceRowIndex(const void* rows, size_t stride, int value) {
  if (rows == nullptr) return -1;
  for (size_t i = 0;; ++i) {
    const OPTIONITEM* row = OptionRowAt(rows, stride, i);
    if (row->keyword[0] == '\0') return -1;
    if (row->value == value) return static_cast<int>(i);
  }
}
