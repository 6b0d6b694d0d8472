// One item of the Edit Watermark dialog's list: the list the watermark
// belongs to and the watermark, in a block of the item's own (its item
// data). The dialog edits them; the stop icons beside its buttons read them.
#pragma once

#include <cstdint>

#include "common/oemdev/oemdev_records.h"

struct WMITEM {
  uint32_t shared;  // 1 the shared list, 0 the personal list
  WMKINFO info;
};
