// The ranges of the record that both plug-ins keep whenever a record comes
// from outside, and that an imported settings file must meet: the rows of
// oemdev_fields.h whose range is kept(...). The values every page, the job
// and the public DEVMODE fields read as they are.
#pragma once

#include <cstddef>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_fields.h"

struct OEMRANGE {
  int low, high;
};

namespace kept_detail {
template <class Range>
constexpr void Take(Range, OEMRANGE*) {}
constexpr void Take(oemrange::Kept<oemrange::Fixed> kept, OEMRANGE* r) { *r = {kept.range.low, kept.range.high}; }
}  // namespace kept_detail

// The fixed range of the kept field at `offset` ({0, -1} for any other field).
constexpr OEMRANGE KeptFixedRange(size_t offset) {
  OEMRANGE r{0, -1};
#define KEPT_FIXED_ROW(member, at, form, key, bind, range, job, init, clean) \
  if (offsetof(OEMDEV, member) == offset) kept_detail::Take(OEMDEV_RANGE(range), &r);
  OEMDEV_FIELDS(KEPT_FIXED_ROW)
#undef KEPT_FIXED_ROW
  return r;
}

// The zoom, in percent.
inline constexpr OEMRANGE kZoomRange = KeptFixedRange(offsetof(OEMDEV, nScale));

// The copies a job may ask for: the description's range, 1 to 9999 without one.
OEMRANGE CopiesRange(const DEVDESC& desc);

// Puts every kept field inside its range: copies out of range are held to
// it, another field out of range takes the value of `defaults`. true when a
// field changed.
bool KeepRecordRanges(const DEVDESC& desc, const OEMDEV& defaults, OEMDEV* oem);

// Whether every kept field is inside its range.
bool InKeptRanges(const DEVDESC& desc, const OEMDEV& oem);
