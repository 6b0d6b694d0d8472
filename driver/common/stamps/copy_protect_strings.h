// The copy-protect string table of the stamp pages: the fixed strings and the
// slots of strings registered in the device. The pages that own the table
// are not built yet; until they are, the lookup below knows no keyword, and
// the copy-protect string default of the factory settings stays built in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "features/option_item.h"

#pragma pack(push, 1)

// A row that may stand for a string stored in the device.
struct DEVSLOTITEM {
  OPTIONITEM144 option;
  uint8_t deviceSlot;  // 1: the row stands for a slot of the device (a registered stamp)
  uint8_t registered;  // 1: the device reported that slot as registered
};

#pragma pack(pop)

static_assert(sizeof(DEVSLOTITEM) == 146);
static_assert(offsetof(DEVSLOTITEM, deviceSlot) == 144);
static_assert(offsetof(DEVSLOTITEM, registered) == 145);

// The row of the copy-protect string table whose keyword equals `keyword`
// (ignoring case); null when there is none or while the table is not built.
const DEVSLOTITEM* FindCopyProtectStringRow(const char* keyword);
