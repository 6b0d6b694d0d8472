// Staple and hole-punch positions against the three binding positions
// ("LeftBinding" 15, "RightBinding" 16, "TopBinding" 17): per binding a group
// {flag, "CstMessageStr" row of the refusal, substitute option value,
// "ChgMessageStr" row of the question}.
#include "dproc/uni/model/features/staple_punch_positions.h"

#include <cstring>

namespace {

// Twelve values are three groups of four, for left, right and top binding in that order.
// TwoStaplesLeft has flag 0 under left binding; under right binding {1, 112, 6, 112} refuses with
// row 112, offers value 6 and asks with row 112.
struct FinishPosition {
  const char* keyword;
  int32_t values[12];
};

constexpr FinishPosition kStaplePositions[] = {
    {"OneStapleLeftTop", {0, 0, 0, 0, 1, 110, 4, 110, 0, 0, 0, 0}},
    {"OneStapleRightTop", {1, 111, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TwoStaplesLeft", {0, 0, 0, 0, 1, 112, 6, 112, 1, 112, 7, 113}},
    {"TwoStaplesRight", {1, 113, 5, 114, 0, 0, 0, 0, 1, 113, 7, 113}},
    {"TwoStaplesTop", {1, 114, 5, 114, 1, 114, 6, 112, 0, 0, 0, 0}},
    {"TwoStaplesCenter", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

constexpr FinishPosition kPunchPositions[] = {
    {"TwoHolesLeft", {0, 0, 0, 0, 1, 112, 5, 121, 1, 112, 6, 124}},
    {"TwoHolesRight", {1, 113, 4, 118, 0, 0, 0, 0, 1, 113, 6, 124}},
    {"TwoHolesTop", {1, 114, 4, 118, 1, 114, 5, 121, 0, 0, 0, 0}},
    {"ThreeHolesLeft", {0, 0, 0, 0, 1, 112, 8, 122, 1, 112, 9, 125}},
    {"ThreeHolesRight", {1, 113, 7, 119, 0, 0, 0, 0, 1, 113, 9, 125}},
    {"ThreeHolesTop", {1, 114, 7, 119, 1, 114, 8, 122, 0, 0, 0, 0}},
    {"FourHolesLeft", {0, 0, 0, 0, 1, 112, 11, 123, 1, 112, 12, 126}},
    {"FourHolesRight", {1, 113, 10, 120, 0, 0, 0, 0, 1, 113, 12, 126}},
    {"FourHolesTop", {1, 114, 10, 120, 1, 114, 11, 123, 0, 0, 0, 0}},
};

// Matches by keyword, so the order of the device's rows does not matter. A device row missing from
// the table keeps its values, and a table entry without a device row is passed over.
template <size_t N>
void CopyPositions(const FinishPosition (&table)[N], POSITIONROW* rows) {
  if (rows == nullptr) return;
  for (const FinishPosition& p : table) {
    // Case-sensitive: the keywords are the device's own.
    for (POSITIONROW* row = rows; row->head.keyword[0] != '\0'; ++row) {
      if (std::strcmp(row->head.keyword, p.keyword) == 0) {
        // The length is the destination's, so `positions` must not grow beyond the twelve source
        // values.
        std::memcpy(row->positions, p.values, sizeof row->positions);
        break;
      }
    }
  }
}

}  // namespace

// Reorders nothing: only position values change. A nonzero BindingEdge switch leaves both row
// tables as they were, still with TRUE.
BOOL SortFinishOptionRows(DEVDESC& desc) {
  if (desc.sw(DevSwitch::BindingEdge) != 0) return TRUE;
  CopyPositions(kStaplePositions, desc.StapleRows);
  CopyPositions(kPunchPositions, desc.HolePunchRows);
  return TRUE;
}
