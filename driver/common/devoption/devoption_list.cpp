/*
 * Searches option and choice lists, which end at the first empty keyword, and turns the indexes
 * stored in a DEVOPTION back into choices. A failed search gives -1, which GetChosenDevOptChoice
 * accepts as a row and answers with null, so the calls can be chained without a test between them.
 * SetDevOptionValue works on the shared g_libraryList, so SetLibraryDevOptionList has to run
 * first; until then no option is found and nothing is stored.
 */
#include "common/devoption/devoption_list.h"

#include <algorithm>
#include <cstring>

#include "common/devdesc/count_rows.h"
#include "common/oemdev/oemdev_text.h"

namespace {

DEVOPTITEM* g_libraryList = nullptr;

constexpr char kMachineOptionKeyword[] = "OpMachine";

// The length test refuses a keyword of 32 or more characters, which could otherwise match a field
// filled to its last byte on the first 32 alone.
bool SameKeyword(const char (&field)[32], const char* keyword) {
  return keyword != nullptr && strncmp(field, keyword, sizeof field) == 0 && std::strlen(keyword) < sizeof field;
}

}  // namespace

void SetOptionRow(OPTIONITEM144* row, int32_t rowSize, const char* keyword, int32_t value, const WCHAR* name) {
  row->head.rowSize = rowSize;
  SetFieldTextA(row->head.keyword, keyword);
  row->head.value = value;
  row->head.constrained = 0;
  row->head.iconId = kConstrainedIconId;
  SetFieldTextW(row->name, name);
}

int CountDevOptionRows(const DEVOPTITEM* list) { return static_cast<int>(CountRows(list)); }

int CountDevOptChoices(const DEVOPTCHOICE* choices) { return static_cast<int>(CountRows(choices)); }

int FindDevOption(const DEVOPTITEM* list, const char* keyword) {
  for (int i = 0; list != nullptr && list[i].head.keyword[0] != '\0'; ++i) {
    if (SameKeyword(list[i].head.keyword, keyword)) return i;
  }
  return -1;
}

int FindDevOptionIgnoringCase(const DEVOPTITEM* list, const char* keyword) {
  for (int i = 0; list != nullptr && list[i].head.keyword[0] != '\0'; ++i) {
    if (_stricmp(list[i].head.keyword, keyword) == 0) return i;
  }
  return -1;
}

int FindDevOptChoice(const DEVOPTCHOICE* choices, const char* keyword) {
  for (int i = 0; choices != nullptr && choices[i].head.keyword[0] != '\0'; ++i) {
    if (SameKeyword(choices[i].head.keyword, keyword)) return i;
  }
  return -1;
}

int FindDevOptAnswer(const DEVOPTCHOICE* choices, const char* answer) {
  if (answer == nullptr || answer[0] == '\0') return -1;
  for (int i = 0; choices != nullptr && choices[i].head.keyword[0] != '\0'; ++i) {
    if (_strnicmp(choices[i].head.keyword, answer, sizeof choices[i].head.keyword) == 0) return i;
  }
  return -1;
}

int FirstChoiceWith(const DEVOPTCHOICE* choices, const char* prefix) {
  for (int i = 0; i < CountDevOptChoices(choices); ++i) {
    if (_strnicmp(choices[i].head.keyword, prefix, 3) == 0) return i;
  }
  return -1;
}

// If `count` ends before the machine option's row, the loop runs out and the result is true, as
// for a list without that option.
bool AnswersFromThisModel(const DEVOPTITEM* list, const OPTIONREQ_ITEM* items, int count) {
  for (int i = 0; i < count && list != nullptr && list[i].head.keyword[0] != '\0'; ++i) {
    if (_stricmp(list[i].head.keyword, kMachineOptionKeyword) == 0) return items[i].value[0] != '\0';
  }
  return true;
}

int UsableDevOptionCount(const DEVOPTION* opt, const DEVOPTITEM* list) {
  if (opt == nullptr) return 0;
  // An OptionCount of 70 with 12 rows gives 12, and a negative count gives 0.
  return std::clamp(std::min(opt->OptionCount, CountDevOptionRows(list)), 0, kMaxDevOptions);
}

const DEVOPTCHOICE* GetChosenDevOptChoice(const DEVOPTION* opt, const DEVOPTITEM* list, int row) {
  if (row < 0 || row >= UsableDevOptionCount(opt, list)) return nullptr;
  const int index = opt->Option[row];
  if (index < 0 || index >= CountDevOptChoices(list[row].pChoices)) return nullptr;
  return &list[row].pChoices[index];
}

int IsDevOptionValue(const DEVOPTION* opt, const DEVOPTITEM* list, const char* option, const char* choice) {
  const DEVOPTCHOICE* chosen = GetChosenDevOptChoice(opt, list, FindDevOption(list, option));
  return chosen != nullptr && SameKeyword(chosen->head.keyword, choice) ? 1 : 0;
}

// A null library list needs no test of its own, since FindDevOption returns -1 for it. The limit
// of 64 matters because a list may be longer than Option. OptionCount is not changed, so an index
// stored at or past it still reads back as no choice.
int SetDevOptionValue(DEVOPTION* opt, const DEVOPTITEM* /*list*/, const char* option, const char* choice) {
  const DEVOPTITEM* own = g_libraryList;
  const int row = FindDevOption(own, option);
  if (opt == nullptr || row < 0 || row >= kMaxDevOptions) return 0;
  const int index = FindDevOptChoice(own[row].pChoices, choice);
  if (index < 0) return 0;
  opt->Option[row] = index;
  return 1;
}

const DEVOPTITEM* GetLibraryDevOptionList() { return g_libraryList; }

// Only the pointer is stored; freeing a list that is replaced stays with the caller.
void SetLibraryDevOptionList(DEVOPTITEM* list) { g_libraryList = list; }

// The choices go first, while the rows that point to them still exist. A partly built list works
// too, as its unfilled rows are zeroed and end the loop.
void FreeDevOptionList(DEVOPTITEM* list) {
  if (list == nullptr) return;
  for (int i = 0; list[i].head.keyword[0] != '\0'; ++i) delete[] list[i].pChoices;
  delete[] list;
}
