/*
 * Reduces the device's settings answer to one bit per stamp by testing a fixed place for each. The
 * exact size check comes before the reads and covers every offset in the table.
 */
#include "dproc/uni/marks/stamps/device_stamp_facts.h"

#include <cstring>

#include "common/session/ui_session.h"

namespace {

// A text fact holds "On" and its terminator; a byte fact holds 1.
struct FACTPLACE {
  size_t offset;
  bool text;
  uint32_t bit;
};

constexpr FACTPLACE kFacts[] = {
    {1088, true, kStampFactCopyProtect},
    {1652, true, kStampFactHeaderFooter},
    {624, false, kStampFactDateTime},
    {348, false, kStampFactPageNumber},
};

}  // namespace

bool ParseDeviceStampFacts(const uint8_t* answer, size_t size, uint32_t* facts, std::string* refusal) {
  // Cleared before the checks, so a refused answer leaves no bits of an earlier one.
  if (facts != nullptr) *facts = 0;
  if (answer == nullptr || size != kDeviceStampFactsBytes) {
    if (refusal != nullptr)
      *refusal = "the device's stamp settings (kind 4) hold " + std::to_string(answer == nullptr ? 0 : size) +
                 " bytes, " + std::to_string(kDeviceStampFactsBytes) + " expected";
    return false;
  }
  uint32_t bits = 0;
  for (const FACTPLACE& f : kFacts) {
    // Comparing three bytes includes the terminator, so "Only" does not count as "On".
    const bool on = f.text ? std::memcmp(answer + f.offset, "On", 3) == 0 : answer[f.offset] == 1;
    if (on) bits |= f.bit;
  }
  if (facts != nullptr) *facts = bits;
  return true;
}
