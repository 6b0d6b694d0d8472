// The marker supplies the consumables dialog lists and how each is asked.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/contracts/ddproc_records.h"

inline constexpr int32_t kSupplyTableEnd = 999;
inline constexpr int kSupplyRows = 13;

// prtMarkerSuppliesMaxCapacity and prtMarkerSuppliesLevel.
struct MRKSUP_OBJECTS {
  char maxCapacity[256];
  char level[256];
};

const MRKSUP_ROW* SupplyTable();
const MRKSUP_OBJECTS& SupplyObjects();

// The percent of a level: rounded level * 100 / maximum; for a maximum of 0
// or below (none known), 0 for an empty supply. -1 when there is none to
// give (outside 0..100, or a level of no known maximum).
int32_t SupplyPercent(int32_t maximum, int32_t level);
// Whether a level the percent cannot show still tells that some is left:
// the device's "some remaining" (-3), or a level above 0 of no maximum.
bool SupplySomeLeft(int32_t maximum, int32_t level);
// The status code of a status row's level.
int32_t SupplyStatusCode(int32_t level, bool statusVariant);
