/*
 * Switches off the settings whose unit the installed options mark as absent, driven by one table.
 * Each row of kUnitSettings joins a setting to its option, its note texts, a test of whether a
 * record asks for it and a function that removes it. DropUnitsNotFitted changes the record row by
 * row, so later rows test what earlier ones left. JobOptionsDiffering uses the same options, with
 * the tray options, to pick the differences that count.
 */
#include "common/devoption/unit_fitted.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

#include "common/devoption/devoption_list.h"
#include "common/devoption/tray_fitted.h"
#include "common/oemdev/record_facts.h"

namespace {

struct UNITSETTING {
  JobUnit unit;
  const char* option;
  const WCHAR* setting;
  const WCHAR* instead;
  // These are plain function pointers, so a lambda in the table must capture nothing.
  // DropUnitsNotFitted calls `drop` only after `asked` answered true for the same record.
  bool (*asked)(const DEVDESC&, const OEMDEV&);
  void (*drop)(const DEVDESC&, OEMDEV&);
};

void OneSided(const DEVDESC&, OEMDEV& o) { o.nDuplex = kDuplexOneSided; }

// The model's output tray whose keyword begins with `prefix`, by value.
const WIDECMDROW* OutputTray(const DEVDESC& desc, const char* prefix, int value) {
  for (const WIDECMDROW* row = desc.OutputTrayRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    // A negative `value` accepts the first tray with the prefix, which is how PrinterOutputTray
    // searches; otherwise the value must match too.
    if (std::strncmp(row->head.keyword, prefix, std::strlen(prefix)) == 0 && (value < 0 || row->head.value == value))
      return row;
  }
  return nullptr;
}

bool FinisherTrayAsked(const DEVDESC& desc, const OEMDEV& o) {
  return OutputTray(desc, "OutTrayFinisher", o.nOutBin) != nullptr;
}

// The printer's own choice of output tray, else the model's first one.
void PrinterOutputTray(const DEVDESC& desc, OEMDEV& o) {
  const WIDECMDROW* own = OutputTray(desc, "OutTrayAuto", -1);
  // In DropUnitsNotFitted the table cannot be null here, because FinisherTrayAsked has just found
  // a row in it. A call without that test first would have to check for a missing table.
  if (own == nullptr) own = desc.OutputTrayRows;
  o.nOutBin = static_cast<int16_t>(own->head.value);
}

// One row a setting, in the order of JobUnit; the options are those the
// model's rules grey the same settings by.
constexpr UNITSETTING kUnitSettings[] = {
    {JobUnit::TwoSided, "OpDuplex", L"two-sided printing", L"it prints on one side",
     [](const DEVDESC&, const OEMDEV& o) { return IsTwoSided(o); }, &OneSided},
    {JobUnit::Booklet, "OpDuplex", L"the booklet", L"it prints on one side, page after page",
     [](const DEVDESC&, const OEMDEV& o) { return IsBooklet(o); }, &OneSided},
    {JobUnit::Staple, "OpStaplerUnit", L"stapling", L"it prints without staples",
     [](const DEVDESC&, const OEMDEV& o) { return o.bStaple != 0; }, [](const DEVDESC&, OEMDEV& o) { o.bStaple = 0; }},
    {JobUnit::HolePunch, "OpPunchKit", L"hole punching", L"it prints without holes",
     [](const DEVDESC&, const OEMDEV& o) { return o.bPunch != 0; }, [](const DEVDESC&, OEMDEV& o) { o.bPunch = 0; }},
    {JobUnit::Fold, "OpSaddleKit", L"folding", L"it prints without folding",
     [](const DEVDESC&, const OEMDEV& o) { return o.bFolding != 0; }, [](const DEVDESC&, OEMDEV& o) { o.bFolding = 0; }},
    {JobUnit::CenterStapleFold, "OpSaddleKit", L"center staple and fold", L"it prints without them",
     [](const DEVDESC&, const OEMDEV& o) { return o.bCenterStapleFold != 0; },
     [](const DEVDESC&, OEMDEV& o) { o.bCenterStapleFold = 0; }},
    {JobUnit::FinisherTray, "OpStaplerUnit", L"the output tray", L"it comes out where the printer chooses",
     &FinisherTrayAsked, &PrinterOutputTray},
};
// A missing row is caught here but a wrong order is not: Row indexes by JobUnit, so a misplaced
// row would give one setting the option and texts of another.
static_assert(std::size(kUnitSettings) == kJobUnitCount);

const UNITSETTING& Row(JobUnit unit) { return kUnitSettings[static_cast<int>(unit)]; }

bool IsUnitOption(const char* option) {
  for (const UNITSETTING& s : kUnitSettings) {
    if (std::strcmp(s.option, option) == 0) return true;
  }
  return false;
}

}  // namespace

const char* JobUnitOption(JobUnit unit) { return Row(unit).option; }
const WCHAR* JobUnitSetting(JobUnit unit) { return Row(unit).setting; }
const WCHAR* JobUnitInstead(JobUnit unit) { return Row(unit).instead; }

bool IsOptionNotInstalled(const DEVOPTITEM* list, const DEVOPTION* opt, const char* option) {
  if (list == nullptr || opt == nullptr || option == nullptr) return false;
  const DEVOPTCHOICE* chosen = GetChosenDevOptChoice(opt, list, FindDevOption(list, option));
  // For "OpDuplex" only "DisOpDuplex" gives true. IsTrayInstalled looks for "Ena" instead, so a
  // choice that cannot be resolved drops a tray but keeps a unit.
  return chosen != nullptr && _stricmp(chosen->head.keyword, (std::string("Dis") + option).c_str()) == 0;
}

uint32_t DropUnitsNotFitted(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, OEMDEV* oem) {
  uint32_t dropped = 0;
  if (oem == nullptr) return dropped;
  for (const UNITSETTING& s : kUnitSettings) {
    if (!s.asked(desc, *oem) || !IsOptionNotInstalled(list, opt, s.option)) continue;
    s.drop(desc, *oem);
    // Staple is 2 and HolePunch is 3, so giving up both answers 4 + 8 = 12.
    dropped |= 1u << static_cast<int>(s.unit);
  }
  return dropped;
}

int JobOptionsDiffering(const DEVOPTITEM* list, const DEVOPTION* a, const DEVOPTION* b, WCHAR* names,
                        size_t capacity) {
  if (names != nullptr && capacity > 0) names[0] = L'\0';
  if (list == nullptr || a == nullptr || b == nullptr) return 0;
  std::wstring joined;
  int differing = 0;
  for (int row = 0; list[row].head.keyword[0] != '\0'; ++row) {
    char option[sizeof list[row].head.keyword + 1] = {};
    std::memcpy(option, list[row].head.keyword, sizeof list[row].head.keyword);
    if (!IsUnitOption(option) && !IsTrayOption(option)) continue;
    // Both choices are looked up in the same `list`, so comparing the pointers compares the
    // choices; two records that both resolve to null count as equal.
    if (GetChosenDevOptChoice(a, list, row) == GetChosenDevOptChoice(b, list, row)) continue;
    if (differing++ > 0) joined += L", ";
    joined += list[row].name;
  }
  if (names != nullptr && capacity > 0) {
    // With a capacity of 8, twelve joined characters are cut to 7 and the terminator; the count
    // returned is not affected by the cut.
    const size_t n = joined.size() < capacity ? joined.size() : capacity - 1;
    std::wmemcpy(names, joined.c_str(), n);
    names[n] = L'\0';
  }
  return differing;
}
