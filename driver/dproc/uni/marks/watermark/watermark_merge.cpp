/*
 * Merges lists by title, with the list as first read serving as the base that tells an own edit
 * from an untouched record. The inputs are not changed.
 */
#include "dproc/uni/marks/watermark/watermark_merge.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>

namespace {

bool SameTitle(const WMKINFO& a, const WMKINFO& b) {
  return std::wcsncmp(a.szWmkTitle, b.szWmkTitle, std::size(a.szWmkTitle)) == 0;
}

// Every byte counts, also those behind a text's terminator, so a record must be carried along
// whole to pass as unchanged.
bool SameRecord(const WMKINFO& a, const WMKINFO& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const WMKINFO* Titled(const std::vector<WMKINFO>& list, const WMKINFO& like) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const WMKINFO& w) { return SameTitle(w, like); });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

std::vector<WMKINFO> MergeWatermarkEdits(const std::vector<WMKINFO>& loaded, const std::vector<WMKINFO>& edited,
                                         const std::vector<WMKINFO>& stored, size_t capacity) {
  std::vector<WMKINFO> merged;
  for (const WMKINFO& mine : edited) {
    // A renamed watermark is not found under its new title and so counts as new.
    const WMKINFO* read = Titled(loaded, mine);
    if (read == nullptr || !SameRecord(*read, mine)) {
      merged.push_back(mine);  // the sheet's own new or changed watermark
      continue;
    }
    if (const WMKINFO* now = Titled(stored, mine)) merged.push_back(*now);
  }
  for (const WMKINFO& theirs : stored) {
    if (merged.size() >= capacity) break;
    // Loaded {A, B}, edited {A}, stored {A, B, C}: B was deleted here and stays out, because it
    // was loaded; C is appended.
    if (Titled(loaded, theirs) == nullptr && Titled(merged, theirs) == nullptr) merged.push_back(theirs);
  }
  if (merged.size() > capacity) merged.resize(capacity);
  return merged;
}

std::wstring TitleTakenSince(const std::vector<WMKINFO>& loaded, const std::vector<WMKINFO>& edited,
                             const std::vector<WMKINFO>& stored) {
  for (const WMKINFO& mine : edited) {
    if (Titled(loaded, mine) != nullptr) continue;
    const WMKINFO* theirs = Titled(stored, mine);
    // The same record stored under the same title is no conflict.
    if (theirs != nullptr && !SameRecord(*theirs, mine))
      return std::wstring(mine.szWmkTitle, wcsnlen(mine.szWmkTitle, std::size(mine.szWmkTitle)));
  }
  return {};
}
