#include "common/devoption/device_answers.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "common/devoption/devoption_list.h"

namespace {

// Units the device does not report themselves but through a part of them.
struct REPORTEDTHROUGH {
  const char* unit;
  const char* carrier;
};
constexpr REPORTEDTHROUGH kReportedThrough[] = {{"OpStaplerUnit", "OpOutTray1"}};

void Choose(DEVOPTION* opt, int row, int choice) {
  if (choice >= 0) opt->Option[row] = choice;
}

}  // namespace

bool TakeDeviceAnswers(const DEVOPTITEM* list, const OPTIONREQ_ITEM* items, int rows, DEVOPTION* opt) {
  if (list == nullptr || items == nullptr || opt == nullptr) return false;
  rows = std::clamp(std::min(rows, CountDevOptionRows(list)), 0, kMaxDevOptions);
  // Changed means the record ends other than it came: a unit the per-row
  // answers take out and its part's answer puts back is no change.
  int32_t before[kMaxDevOptions];
  std::copy(std::begin(opt->Option), std::end(opt->Option), before);
  for (int i = 0; i < rows; ++i) Choose(opt, i, FindDevOptAnswer(list[i].pChoices, items[i].value));
  for (const REPORTEDTHROUGH& through : kReportedThrough) {
    const int unit = FindDevOptionIgnoringCase(list, through.unit);
    const int carrier = FindDevOptionIgnoringCase(list, through.carrier);
    if (unit < 0 || unit >= rows || carrier < 0 || carrier >= rows) continue;
    const int answered = FindDevOptAnswer(list[carrier].pChoices, items[carrier].value);
    if (answered < 0) continue;  // the part was not reported: the unit stays as it was
    const bool present = _strnicmp(list[carrier].pChoices[answered].head.keyword, "Ena", 3) == 0;
    Choose(opt, unit, FirstChoiceWith(list[unit].pChoices, present ? "Ena" : "Dis"));
  }
  return !std::equal(std::begin(before), std::end(before), opt->Option);
}
