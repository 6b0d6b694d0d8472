#include "common/stamps/copy_protect_strings.h"

#include "common/xqf/xqf_reader.h"

namespace {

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

template <size_t N>
const DEVSLOTITEM* Find(const DEVSLOTITEM (&table)[N], const char* keyword) {
  if (keyword == nullptr || keyword[0] == '\0') return nullptr;
  for (const DEVSLOTITEM& row : table) {
    if (row.option.head.keyword[0] != '\0' && XqfNameEquals(row.option.head.keyword, keyword)) return &row;
  }
  return nullptr;
}

}  // namespace

constinit const DEVSLOTITEM kCopyProtectStrings[kCopyProtectStringRows] = {Row("CPE_InvalidCopy", 1, 0),
                                                                           Row("CPE_COPY", 2, 0),
                                                                           Row("CPE_Invalid", 3, 0),
                                                                           Row("CPE_InternalUse", 4, 0),
                                                                           Row("CPE_Confidential", 5, 0),
                                                                           Row("CPE_DRAFT", 6, 0),
                                                                           Row("CPE_TopSecret", 7, 0),
                                                                           Row("CPE_IllegalCopy", 8, 0),
                                                                           Row("CPE_MachineSetting1", 1, 1),
                                                                           Row("CPE_MachineSetting2", 2, 1),
                                                                           Row("CPE_MachineSetting3", 3, 1),
                                                                           Row("CPE_MachineSetting4", 4, 1),
                                                                           Row("CPE_MachineSetting5", 5, 1),
                                                                           Row("CPE_MachineSetting6", 6, 1),
                                                                           Row("CPE_MachineSetting7", 7, 1),
                                                                           Row("CPE_MachineSetting8", 8, 1),
                                                                           End()};

constinit const DEVSLOTITEM kCopyProtectPatterns[kCopyProtectPatternRows] = {
    Row("CPE_CP_Pattern1", 1, 1), Row("CPE_CP_Pattern2", 2, 1), Row("CPE_CP_Pattern3", 3, 1),
    Row("CPE_CP_Pattern4", 4, 1), Row("CPE_CP_Pattern5", 5, 1), Row("CPE_CP_Pattern6", 6, 1),
    Row("CPE_CP_Pattern7", 7, 1), Row("CPE_CP_Pattern8", 8, 1), End()};

const DEVSLOTITEM* FindCopyProtectStringRow(const char* keyword) { return Find(kCopyProtectStrings, keyword); }

const DEVSLOTITEM* FindCopyProtectPatternRow(const char* keyword) { return Find(kCopyProtectPatterns, keyword); }
