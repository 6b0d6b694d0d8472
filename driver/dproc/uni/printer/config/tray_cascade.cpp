/*
 * Recognises tray options by their keyword and keeps their stored choices consistent as a stack.
 * StoreDevOptionChoice checks row and choice against the list, writes the choice, then visits the
 * other trays by number, not by row order.
 */
#include "dproc/uni/printer/config/tray_cascade.h"

#include <cstdlib>
#include <cstring>

#include "common/devoption/devoption_list.h"

namespace {

constexpr char kTrayPrefix[] = "OpInTray";
constexpr size_t kTrayPrefixChars = sizeof kTrayPrefix - 1;

}  // namespace

int TrayOptionNumber(const char* keyword) {
  if (keyword == nullptr || _strnicmp(keyword, kTrayPrefix, kTrayPrefixChars) != 0) return -1;
  const char* digits = keyword + kTrayPrefixChars;
  // atoi would give 0 for a keyword without digits, which would pass for tray number 0.
  if (*digits < '0' || *digits > '9') return -1;
  return std::atoi(digits);
}

void StoreDevOptionChoice(DEVOPTION* opt, const DEVOPTITEM* list, int row, int choice) {
  if (opt == nullptr || list == nullptr) return;
  const int rows = CountDevOptionRows(list);
  if (row < 0 || row >= rows || row >= kMaxDevOptions) return;
  if (choice < 0 || choice >= CountDevOptChoices(list[row].pChoices)) return;
  opt->Option[row] = choice;
  const int changed = TrayOptionNumber(list[row].head.keyword);
  if (changed < 0) return;
  const bool installs = _strnicmp(list[row].pChoices[choice].head.keyword, "Ena", 3) == 0;
  for (int other = 0; other < rows && other < kMaxDevOptions; ++other) {
    const int number = TrayOptionNumber(list[other].head.keyword);
    if (other == row || number < 0) continue;
    // Enabling tray 3 skips numbers 3 and up and so reaches 1 and 2; disabling it reaches 4 and
    // up.
    if (installs ? number >= changed : number <= changed) continue;
    const int carried = FirstChoiceWith(list[other].pChoices, installs ? "Ena" : "Dis");
    if (carried >= 0) opt->Option[other] = carried;
  }
}
