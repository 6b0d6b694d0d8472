/*
 * Sums an OEMDEV as little-endian words and stores the result in dwCheckSum, which lies just past
 * the summed bytes, so a recount never includes the old sum.
 */
#include "common/oemdev/oemdev_checksum.h"

#include <cstdint>

DWORD CalcOEMDevChecksum(const OEMDEV* oem) {
  if (oem == nullptr) return 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(oem);
  uint32_t sum = 0;
  for (uint32_t i = 0; i < kOEMDevChecksumWords; ++i) {
    const uint8_t* w = bytes + 4 * i;
    sum += uint32_t{w[0]} | uint32_t{w[1]} << 8 | uint32_t{w[2]} << 16 | uint32_t{w[3]} << 24;
  }
  return sum;
}

void UpdateOEMDevChecksum(OEMDEV* oem) {
  if (oem != nullptr) oem->dwCheckSum = CalcOEMDevChecksum(oem);
}
