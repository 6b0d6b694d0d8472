// Looking up device options and their chosen choices. Every index taken from
// a DEVOPTION is checked against the option count, the 64 places and the
// option's choices before use.
#pragma once

#include "common/contracts/ddproc_records.h"
#include "common/devoption/devoption.h"

// Fills a row of the device option, choice and media type lists: its size,
// keyword, value, the warning icon and its display name (47 characters).
void SetOptionRow(OPTIONITEM144* row, int32_t rowSize, const char* keyword, int32_t value, const WCHAR* name);

// Rows of a device option list before its end row; 0 for none.
int CountDevOptionRows(const DEVOPTITEM* list);
// Choices of one option before the end row; 0 for none.
int CountDevOptChoices(const DEVOPTCHOICE* choices);

// Row of the option with exactly this keyword, or -1.
int FindDevOption(const DEVOPTITEM* list, const char* keyword);
// Row of the option whose keyword equals `keyword` ignoring letter case, or -1.
int FindDevOptionIgnoringCase(const DEVOPTITEM* list, const char* keyword);
// Position of the choice with exactly this keyword, or -1.
int FindDevOptChoice(const DEVOPTCHOICE* choices, const char* keyword);
// Position of the choice whose keyword equals a device's answer ignoring
// letter case, or -1; an empty answer matches nothing. The callers leave the
// option as it was when no choice matches.
int FindDevOptAnswer(const DEVOPTCHOICE* choices, const char* answer);

// The first choice of `choices` whose keyword begins with `prefix` (three
// characters, "Ena" or "Dis", any case), or -1.
int FirstChoiceWith(const DEVOPTCHOICE* choices, const char* prefix);

// Whether a device's answers (`items`, one per row of `list` in its order)
// come from a device of this model: the device library answers the machine
// option ("OpMachine", letter case aside) only when the device's own
// description is the model's, so an empty answer there is another model's
// device. A list without that option takes every device as the model's.
bool AnswersFromThisModel(const DEVOPTITEM* list, const OPTIONREQ_ITEM* items, int count);

// The options of `opt` that may be looked at: min(OptionCount, 64, rows), at least 0.
int UsableDevOptionCount(const DEVOPTION* opt, const DEVOPTITEM* list);

// The chosen choice of option row `row`, or null when the row is not usable
// or its index names no choice.
const DEVOPTCHOICE* GetChosenDevOptChoice(const DEVOPTION* opt, const DEVOPTITEM* list, int row);

// 1 when option `option` exists and its chosen choice is `choice` (exact keywords).
int IsDevOptionValue(const DEVOPTION* opt, const DEVOPTITEM* list, const char* option, const char* choice);

// Stores the index of `choice` for `option`, always against the library's own
// list (`list` is not consulted); 1 when stored, 0 when a keyword is unknown.
int SetDevOptionValue(DEVOPTION* opt, const DEVOPTITEM* list, const char* option, const char* choice);

// The library's own device option list (null until built; a null list is empty).
const DEVOPTITEM* GetLibraryDevOptionList();
void SetLibraryDevOptionList(DEVOPTITEM* list);

// Frees every choice list and then the list.
void FreeDevOptionList(DEVOPTITEM* list);
