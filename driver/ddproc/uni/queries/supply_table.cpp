/*
 * Holds the constant supply rows and the arithmetic that turns a device's maximum and level into a
 * percent or a status code. The request code finds a row by name, asks the two objects with the
 * row's suffix and passes the numbers to these functions, which keep no state.
 */
#include "ddproc/uni/queries/supply_table.h"

namespace {

// The array size counts the closing row, so a new supply also needs a larger kSupplyRows. Colours
// have blue in the high byte and red in the low one, which is why 0xFFFF00 is cyan.
constexpr MRKSUP_ROW kRows[kSupplyRows] = {
    {"Consumable1", 0, 0, 0, "", 0},
    {"Consumable2", 1, 1, 0, ".1.1", 0xFFFF00},  // cyan
    {"Consumable3", 1, 1, 0, ".1.2", 0xFF00FF},  // magenta
    {"Consumable4", 1, 1, 0, ".1.3", 0x00FFFF},  // yellow
    {"Consumable5", 1, 1, 0, ".1.4", 0x000000},  // black
    {"Consumable6", 3, 0, 0, "", 0},
    {"Consumable7", 3, 1, 0, "", 0},
    {"Consumable8", 3, 1, 0, "", 0},
    {"Consumable9", 3, 1, 0, "", 0},
    {"Consumable10", 3, 1, 0, "", 0},
    {"Consumable11", 2, 0, 1, ".1.8", 0},
    {"Consumable12", 3, 0, 0, "", 0},
    {"", kSupplyTableEnd, 0, 0, "", 0},
};

constexpr MRKSUP_OBJECTS kObjects = {".1.3.6.1.2.1.43.11.1.1.8", ".1.3.6.1.2.1.43.11.1.1.9"};

}  // namespace

const MRKSUP_ROW* SupplyTable() { return kRows; }
const MRKSUP_OBJECTS& SupplyObjects() { return kObjects; }

int32_t SupplyPercent(int32_t maximum, int32_t level) {
  // Without a maximum only an empty supply has a percent.
  if (maximum <= 0) return level == 0 ? 0 : -1;
  // MulDiv rounds and multiplies in 64 bits, so a large level does not overflow: 2 of 3 gives 67.
  // It returns -1 when the result does not fit.
  int32_t percent = MulDiv(level, 100, maximum);
  return percent < 0 || percent > 100 ? -1 : percent;
}

bool SupplySomeLeft(int32_t maximum, int32_t level) {
  constexpr int32_t kSomeRemaining = -3;
  return level == kSomeRemaining || (maximum <= 0 && level > 0);
}

int32_t SupplyStatusCode(int32_t level, bool statusVariant) {
  if (level == 0) return statusVariant ? 4 : 1;
  if (level == 1) return statusVariant ? 3 : 2;
  if (level == -3 || level > 1) return 5;
  // Negative levels other than -3 have no status of their own.
  return 0;
}
