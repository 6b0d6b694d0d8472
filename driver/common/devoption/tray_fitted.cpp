/*
 * Decides from the chosen installed options which trays can feed paper, and rewrites a record that
 * names others. A tray value is looked up in the model's tray rows, the row's keyword leads to an
 * option through kTrayOptions, and the option's choice says whether the tray is there.
 * DropTraysNotFitted makes that check for each use the record asks for and returns the values it
 * replaced, in the form NoteTrayGivenUp takes them.
 */
#include "common/devoption/tray_fitted.h"

#include <cstring>
#include <iterator>
#include <string>

#include "common/devdesc/tray_name.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/record_facts.h"
#include "common/trace/trace.h"

namespace {

struct TRAYOPTION {
  const char* tray;
  const char* option;
};

// The model's trays that may be missing and the option that records each.
constexpr TRAYOPTION kTrayOptions[] = {
    {"InTray1", "OpInTray1"}, {"InTray2", "OpInTray2"}, {"InTray3", "OpInTray3"},
    {"InTray4", "OpInTray4"}, {"InTray5", "OpInTray5"}, {"InTrayManual", "OpManualFeed"},
};

constexpr const WCHAR* kUseNames[] = {L"the job's tray", L"the front cover's tray", L"the back cover's tray",
                                      L"the separator pages' tray", L"the transparency interleaves' tray"};
// This checks the count but not the order: NoteTrayGivenUp indexes the array by TrayUse, so a new
// use needs its text at the matching position.
static_assert(std::size(kUseNames) == kTrayUseCount);

// The tray's name as the printing preferences list it.
std::wstring TrayName(const DEVDESC& desc, int16_t tray) {
  std::wstring name = InTrayName(desc, tray);
  return name.empty() ? L"a tray" : name;
}

constexpr TrayUse kTrayUses[] = {TrayUse::Job, TrayUse::FrontCover, TrayUse::BackCover, TrayUse::Separator,
                                 TrayUse::Interleaf};
static_assert(std::size(kTrayUses) == kTrayUseCount);

}  // namespace

const char* TrayOptionKeyword(const char* trayKeyword) {
  if (trayKeyword == nullptr) return nullptr;
  for (const TRAYOPTION& t : kTrayOptions) {
    if (std::strcmp(t.tray, trayKeyword) == 0) return t.option;
  }
  return nullptr;
}

bool IsTrayOption(const char* option) {
  if (option == nullptr) return false;
  for (const TRAYOPTION& t : kTrayOptions) {
    if (std::strcmp(t.option, option) == 0) return true;
  }
  return false;
}

bool TrayUseAsked(const OEMDEV& oem, TrayUse use) {
  switch (use) {
    case TrayUse::FrontCover:
      return oem.bFrontCover != 0;
    case TrayUse::BackCover:
      return oem.bBackCover != 0;
    case TrayUse::Separator:
      return oem.CoverPrinter.bSeparator != 0;
    case TrayUse::Interleaf:
      return oem.bOHP != 0;
    case TrayUse::Job:
      break;
  }
  return true;
}

bool IsTrayInstalled(const DEVOPTITEM* list, const DEVOPTION* opt, const char* tray) {
  const char* option = TrayOptionKeyword(tray);
  const int row = option != nullptr ? FindDevOption(list, option) : -1;
  if (row < 0) return true;
  // Unlike a missing option, a missing choice counts against the tray: when the list has the
  // option and `opt` is null, the answer is false.
  const DEVOPTCHOICE* chosen = opt != nullptr ? GetChosenDevOptChoice(opt, list, row) : nullptr;
  return chosen != nullptr && _stricmp(chosen->head.keyword, (std::string("Ena") + option).c_str()) == 0;
}

bool IsModelTray(const DEVDESC& desc, int16_t tray) {
  // A table whose first row is already the end row is treated like no table at all.
  if (desc.InTrayRows == nullptr || desc.InTrayRows->head.keyword[0] == '\0') return true;
  for (const INTRAYROW* row = desc.InTrayRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == tray) return true;
  }
  return false;
}

bool IsTrayNotInstalled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, int16_t tray) {
  if (desc.InTrayRows == nullptr || opt == nullptr || list == nullptr) return false;
  for (const INTRAYROW* row = desc.InTrayRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != tray) continue;
    // The keyword may fill its field without a terminator, so the buffer has one more byte, left
    // zero, for the strcmp in TrayOptionKeyword.
    char keyword[sizeof row->head.keyword + 1] = {};
    std::memcpy(keyword, row->head.keyword, sizeof row->head.keyword);
    // The first row with the value decides; later rows with the same value are not looked at.
    return !IsTrayInstalled(list, opt, keyword);
  }
  return false;
}

bool DROPPEDTRAYS::Any() const {
  for (int16_t t : tray) {
    if (t != 0) return true;
  }
  return false;
}

// The result refers into `oem`, so assigning to it changes the record, and it must not outlive
// that record.
int16_t& TrayOfUse(OEMDEV& oem, TrayUse use) {
  switch (use) {
    case TrayUse::FrontCover:
      return oem.nFrontCoverTray;
    case TrayUse::BackCover:
      return oem.nBackCoverTray;
    case TrayUse::Separator:
      return oem.CoverPrinter.nSeparatorTray;
    case TrayUse::Interleaf:
      return oem.nOHPTray;
    case TrayUse::Job:
      break;
  }
  return oem.nDefaultSource;
}

void NoteTrayGivenUp(const DEVDESC& desc, TrayUse use, int16_t tray, const WCHAR* record) {
  TraceNote(L"%ls, %ls (bin %d), is not installed on the printer, %ls: %ls", kUseNames[static_cast<int>(use)],
            TrayName(desc, tray).c_str(), tray, record,
            use == TrayUse::Job ? L"the paper comes from Auto Select" : L"it takes the paper from the document's tray");
}

DROPPEDTRAYS DropTraysNotFitted(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, OEMDEV* oem) {
  DROPPEDTRAYS dropped;
  if (oem == nullptr) return dropped;
  for (TrayUse use : kTrayUses) {
    if (!TrayUseAsked(*oem, use)) continue;
    int16_t& tray = TrayOfUse(*oem, use);
    if (tray == kTrayAuto || tray == kTrayNoneChosen || !IsTrayNotInstalled(desc, opt, list, tray)) continue;
    // The old value is saved before the next line overwrites it through the reference. If tray
    // value 3 is not installed, a front cover naming it gives dropped[FrontCover] = 3 and
    // nFrontCoverTray = kTrayNoneChosen, while the job's own field would become kTrayAuto.
    dropped[use] = tray;
    tray = use == TrayUse::Job ? kTrayAuto : kTrayNoneChosen;
  }
  return dropped;
}
