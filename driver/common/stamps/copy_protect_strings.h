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

namespace copy_protect_rows {

constexpr DEVSLOTITEM Row(const char* keyword, int32_t value, uint8_t deviceSlot) {
  DEVSLOTITEM r{};
  r.option.head.rowSize = sizeof(DEVSLOTITEM);
  for (size_t i = 0; keyword[i] != '\0' && i + 1 < sizeof r.option.head.keyword; ++i) {
    r.option.head.keyword[i] = keyword[i];
  }
  r.option.head.value = value;
  r.option.head.iconId = kConstrainedIconId;
  r.deviceSlot = deviceSlot;
  return r;
}

constexpr DEVSLOTITEM End() {
  DEVSLOTITEM r{};
  r.option.head.rowSize = sizeof(DEVSLOTITEM);
  return r;
}

}  // namespace copy_protect_rows

// Visible to the compiler, so a library's working copies can start with
// them as constant initialisers.
inline constexpr DEVSLOTITEM kCopyProtectStrings[kCopyProtectStringRows] = {
    copy_protect_rows::Row("CPE_InvalidCopy", 1, 0),     copy_protect_rows::Row("CPE_COPY", 2, 0),
    copy_protect_rows::Row("CPE_Invalid", 3, 0),         copy_protect_rows::Row("CPE_InternalUse", 4, 0),
    copy_protect_rows::Row("CPE_Confidential", 5, 0),    copy_protect_rows::Row("CPE_DRAFT", 6, 0),
    copy_protect_rows::Row("CPE_TopSecret", 7, 0),       copy_protect_rows::Row("CPE_IllegalCopy", 8, 0),
    copy_protect_rows::Row("CPE_MachineSetting1", 1, 1), copy_protect_rows::Row("CPE_MachineSetting2", 2, 1),
    copy_protect_rows::Row("CPE_MachineSetting3", 3, 1), copy_protect_rows::Row("CPE_MachineSetting4", 4, 1),
    copy_protect_rows::Row("CPE_MachineSetting5", 5, 1), copy_protect_rows::Row("CPE_MachineSetting6", 6, 1),
    copy_protect_rows::Row("CPE_MachineSetting7", 7, 1), copy_protect_rows::Row("CPE_MachineSetting8", 8, 1),
    copy_protect_rows::End()};

inline constexpr DEVSLOTITEM kCopyProtectPatterns[kCopyProtectPatternRows] = {
    copy_protect_rows::Row("CPE_CP_Pattern1", 1, 1), copy_protect_rows::Row("CPE_CP_Pattern2", 2, 1),
    copy_protect_rows::Row("CPE_CP_Pattern3", 3, 1), copy_protect_rows::Row("CPE_CP_Pattern4", 4, 1),
    copy_protect_rows::Row("CPE_CP_Pattern5", 5, 1), copy_protect_rows::Row("CPE_CP_Pattern6", 6, 1),
    copy_protect_rows::Row("CPE_CP_Pattern7", 7, 1), copy_protect_rows::Row("CPE_CP_Pattern8", 8, 1),
    copy_protect_rows::End()};

// The compiled row whose keyword equals `keyword` (ignoring case), or null.
const DEVSLOTITEM* FindCopyProtectStringRow(const char* keyword);
const DEVSLOTITEM* FindCopyProtectPatternRow(const char* keyword);
