// Where a middle-server entry (CUSTOMFIELD, 438 bytes) keeps its value: each
// value place is a zeroed field holding the AES stored form, with its int16
// length beside it. A date keeps its kind at 34 and seven parts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/oemdev/oemdev_records.h"

struct CUSTOMVALUEPLACE {
  size_t at;
  size_t bytes;
  size_t length;
};
inline constexpr size_t kCustomEntryType = 32;
inline constexpr size_t kCustomEntryValue = 34;
inline constexpr CUSTOMVALUEPLACE kCustomTextValue{34, 401, 436};   // types 1, 5, 9, 10
inline constexpr CUSTOMVALUEPLACE kCustomShortValue{34, 17, 52};    // types 2, 3
inline constexpr CUSTOMVALUEPLACE kCustomKeyValue{34, 33, 68};      // type 6
inline constexpr CUSTOMVALUEPLACE kCustomDateParts[7] = {{35, 17, 52},  {54, 17, 72},  {74, 17, 92},
                                                         {94, 17, 112}, {114, 17, 132}, {134, 17, 152},
                                                         {154, 17, 172}};
// The entries a block holds; nFieldCount beyond them is cut to them.
inline constexpr int kCustomFieldCount = static_cast<int>(sizeof(CUSTOMFIELDBLOCK::Fields) / sizeof(CUSTOMFIELD));
inline constexpr size_t kCustomStampAt = 0;       // int32, in CUSTOMFIELDBLOCK::reserved
inline constexpr size_t kCustomServerNameAt = 4;  // 32 bytes, in CUSTOMFIELDBLOCK::reserved
static_assert(sizeof(CUSTOMFIELD) == 438 && kCustomTextValue.length + 2 == sizeof(CUSTOMFIELD));
static_assert(kCustomServerNameAt + 32 == sizeof(CUSTOMFIELDBLOCK::reserved));
