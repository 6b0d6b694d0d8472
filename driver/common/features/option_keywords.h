// Option keywords by value: the names under which the macro file keeps the
// snippet of each choice. Features with fixed choices take them from the
// static option tables; the device's own lists come from its description.
#pragma once

#include <cstddef>

#include "common/features/option_item.h"

// Keyword of the first option of `feature` whose value is `value`; null when
// the feature has no option table or no such option.
const char* FeatureOptionKeyword(const char* feature, int value);

// Index of the first row of a device list (rows of `stride` bytes ending at
// an empty keyword) whose value is `value`; -1 when none or no list.
int DeviceRowIndex(const void* rows, size_t stride, int value);

template <class Row>
const char* DeviceRowKeyword(const Row* rows, int value) {
  const int i = DeviceRowIndex(rows, sizeof(Row), value);
  return i < 0 ? nullptr : OptionRowAt(rows, sizeof(Row), static_cast<size_t>(i))->keyword;
}
