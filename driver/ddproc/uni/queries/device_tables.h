// The device's private tables of stored overlays and colour profiles, walked
// index by index, and the blocks that hand the result to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "common/contracts/ddproc_records.h"

inline constexpr int32_t kLastTableIndex = 32767;

#define OVERLAY_COLUMN(n) ".1.3.6.1.4.1.58741.1.1.1.1.6.12.1.1." #n ".1"
#define PROFILE_COLUMN(n) ".1.3.6.1.4.1.58741.1.1.1.1.6.13.1.1." #n ".1"

// Splits an overlay path "media/name" at its first slash into the entry's
// name and location (OvlForm_MemoryCard1 for the media "CF", else
// OvlForm_HDD); a path without a slash is the name and the media.
void FillOverlayEntry(const char* path, const char* text, OVERLAYENTRY* entry);

// The location keyword of a profile location value, null for none.
const char* ProfileLocationKeyword(int32_t value);
// True for the colour spaces the lists take (6 RGB, 10 CMYK).
bool IsProfileColourSpace(int32_t value);
// The class values each of the three lists takes.
bool ProfileClassInList(int list, int32_t classValue);

// ".<index>", the suffix of a table column's object for one row.
void IndexSuffix(int32_t index, char (&out)[16]);

// The key texts (overlay paths, profile names) a table walk has met.
class TableRowsSeen {
 public:
  // True the first time `key` comes, false when the table gives it again.
  bool First(const char* key) { return keys_.insert(key).second; }

 private:
  std::unordered_set<std::string> keys_;
};
