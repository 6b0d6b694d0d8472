/*
 * Three-way merge of DEVOPTION records driven by a table of byte ranges: each range is compared
 * and copied as a unit, so bytes from two sides never mix inside one.
 */
#include "cpsui/normal/sheets/devoption_merge.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// A part of the record that is taken whole from one side.
struct Span {
  size_t offset;
  size_t size;
};

#define ZEPLOR_FIELD(f) Span{offsetof(DEVOPTION, f), sizeof(DEVOPTION::f)}

// A member without a span here always keeps its stored value, and the sheet's edit to it is
// dropped.
std::vector<Span> MergeSpans() {
  std::vector<Span> spans;
  for (int i = 0; i < kDevOptionTrays; ++i)
    spans.push_back({offsetof(DEVOPTION, Tray) + sizeof(DEVOPTTRAY) * static_cast<size_t>(i), sizeof(DEVOPTTRAY)});
  // The key, its length and its state are one fact.
  spans.push_back({offsetof(DEVOPTION, nKeyState), offsetof(DEVOPTION, Orbisline) - offsetof(DEVOPTION, nKeyState)});
  // The key's span ends where this member starts, so it depends on the order in which DEVOPTION
  // declares them.
  spans.push_back(ZEPLOR_FIELD(Orbisline));
  spans.push_back(ZEPLOR_FIELD(AutoAcquisition));
  spans.push_back(ZEPLOR_FIELD(CustomAcquisition));
  spans.push_back(ZEPLOR_FIELD(IPAddress));
  spans.push_back(ZEPLOR_FIELD(OptionCount));
  for (int i = 0; i < kMaxDevOptions; ++i)
    spans.push_back({offsetof(DEVOPTION, Option) + sizeof(int32_t) * static_cast<size_t>(i), sizeof(int32_t)});
  for (const Span& s : {ZEPLOR_FIELD(EMFSpool), ZEPLOR_FIELD(DisplayConstMsg), ZEPLOR_FIELD(UseServerForm),
                        ZEPLOR_FIELD(FirstSheetAll), ZEPLOR_FIELD(HardSecurityMode), ZEPLOR_FIELD(AuthVerifyDevice),
                        ZEPLOR_FIELD(AuthPromptOnPrint)})
    spans.push_back(s);
  return spans;
}

#undef ZEPLOR_FIELD

}  // namespace

DEVOPTION MergeDevOptionEdits(const DEVOPTION& asRead, const DEVOPTION& edited, const DEVOPTION& stored) {
  static const std::vector<Span> spans = MergeSpans();
  DEVOPTION merged = stored;
  const auto* read = reinterpret_cast<const unsigned char*>(&asRead);
  const auto* mine = reinterpret_cast<const unsigned char*>(&edited);
  auto* out = reinterpret_cast<unsigned char*>(&merged);
  for (const Span& s : spans) {
    // Read 1, edited 1, stored 2 keeps 2; edited 3 gives 3. A value changed and then set back
    // counts as untouched.
    if (std::memcmp(read + s.offset, mine + s.offset, s.size) != 0) std::memcpy(out + s.offset, mine + s.offset, s.size);
  }
  return merged;
}
