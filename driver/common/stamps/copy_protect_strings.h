// The copy-protect string and pattern tables: fixed strings the driver
// offers and slots of strings or patterns stored in the device. Every library
// carries the compiled tables (the factory settings match their keywords);
// the user-interface library keeps working copies whose texts come from the
// device data file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/features/option_item.h"

#pragma pack(push, 1)

// A row that may stand for a setting stored in the device.
struct DEVSLOTITEM {
  OPTIONITEM144 option;
  uint8_t deviceSlot;  // 1: the row stands for a slot of the device (a registered stamp)
  uint8_t registered;  // 1: the device reported that slot as registered
};

#pragma pack(pop)

static_assert(sizeof(DEVSLOTITEM) == 146);
static_assert(offsetof(DEVSLOTITEM, deviceSlot) == 144);
static_assert(offsetof(DEVSLOTITEM, registered) == 145);

// Eight fixed strings, eight device strings and the end row.
inline constexpr size_t kCopyProtectStringRows = 17;
// Eight device patterns and the end row.
inline constexpr size_t kCopyProtectPatternRows = 9;

extern const DEVSLOTITEM kCopyProtectStrings[kCopyProtectStringRows];
extern const DEVSLOTITEM kCopyProtectPatterns[kCopyProtectPatternRows];

// The compiled row whose keyword equals `keyword` (ignoring case), or null.
const DEVSLOTITEM* FindCopyProtectStringRow(const char* keyword);
const DEVSLOTITEM* FindCopyProtectPatternRow(const char* keyword);
