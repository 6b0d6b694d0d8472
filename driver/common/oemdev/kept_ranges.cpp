/*
 * Holds a record to the ranges given in the field table, either repairing it or only testing it.
 * Both entry points expand the same rows, and the type of a row's range picks the Keep or In
 * overload at compile time, so a new kept row is covered by both.
 */
#include "common/oemdev/kept_ranges.h"

#include <cstdint>
#include <cstring>

#include "common/oemdev/oemdev_fields.h"

namespace {

template <class T>
bool Inside(T value, OEMRANGE r) {
  return static_cast<int>(value) >= r.low && static_cast<int>(value) <= r.high;
}

// Rows without a kept range are not this check's. The fields are packed,
// so they are read and written by their bytes.
template <class T, class Range>
bool Keep(uint8_t*, const uint8_t*, const DEVDESC&, Range) {
  return false;
}
// The fallback is copied without a check, so the defaults must themselves be in range.
template <class T>
bool Keep(uint8_t* at, const uint8_t* fallback, const DEVDESC&, oemrange::Kept<oemrange::Fixed> kept) {
  T value;
  std::memcpy(&value, at, sizeof value);
  if (Inside(value, {kept.range.low, kept.range.high})) return false;
  std::memcpy(at, fallback, sizeof value);
  return true;
}
// Moves to the nearer limit instead of the default: with 1 to 9999, 0 becomes 1 and 12000 becomes
// 9999.
template <class T>
bool Keep(uint8_t* at, const uint8_t*, const DEVDESC& desc, oemrange::Kept<oemrange::Copies>) {
  const OEMRANGE r = CopiesRange(desc);
  T value;
  std::memcpy(&value, at, sizeof value);
  if (Inside(value, r)) return false;
  value = static_cast<T>(static_cast<int>(value) < r.low ? r.low : r.high);
  std::memcpy(at, &value, sizeof value);
  return true;
}

template <class T, class Range>
bool In(T, const DEVDESC&, Range) {
  return true;
}
template <class T>
bool In(T value, const DEVDESC&, oemrange::Kept<oemrange::Fixed> kept) {
  return Inside(value, {kept.range.low, kept.range.high});
}
template <class T>
bool In(T value, const DEVDESC& desc, oemrange::Kept<oemrange::Copies>) {
  return Inside(value, CopiesRange(desc));
}

}  // namespace

OEMRANGE CopiesRange(const DEVDESC& desc) {
  OEMRANGE r{1, 9999};
  // A limit of zero or less counts as not given: a minimum of 0 and a maximum of 99 give 1 to 99.
  if (desc.CopiesMin > 0) r.low = desc.CopiesMin;
  if (desc.CopiesMax > 0) r.high = desc.CopiesMax;
  return r;
}

bool KeepRecordRanges(const DEVDESC& desc, const OEMDEV& defaults, OEMDEV* oem) {
  bool changed = false;
  auto* bytes = reinterpret_cast<uint8_t*>(oem);
  const auto* fallback = reinterpret_cast<const uint8_t*>(&defaults);
// Keep stands left of the || so that it runs for every row; behind `changed` it would be skipped
// after the first repair.
#define KEEP_ROW(member, offset, form, key, bind, range, job, init, clean)                                          \
  changed = Keep<OEMDEV_MEMBER_TYPE(member)>(bytes + offsetof(OEMDEV, member), fallback + offsetof(OEMDEV, member), \
                                             desc, OEMDEV_RANGE(range)) ||                                          \
            changed;
  OEMDEV_FIELDS(KEEP_ROW)
#undef KEEP_ROW
  return changed;
}

bool InKeptRanges(const DEVDESC& desc, const OEMDEV& oem) {
  bool inside = true;
// Skipping the remaining rows after a failure is harmless here, since In only reads.
#define IN_ROW(member, offset, form, key, bind, range, job, init, clean) \
  inside = inside && In(oem.member, desc, OEMDEV_RANGE(range));
  OEMDEV_FIELDS(IN_ROW)
#undef IN_ROW
  return inside;
}
