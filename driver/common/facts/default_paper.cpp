/*
 * Finds the paper row that matches the user's country and hands out either its keyword or its
 * measures. Both public functions that take rows use the same search, so for the same table they
 * settle on the same row.
 */
#include "facts/default_paper.h"

#include <cstring>
#include <initializer_list>

#include "facts/system_facts.h"

namespace {

const PaperRowFacts* FindLocalePaperRow(const PaperRowFacts* rows, size_t count) {
  if (rows == nullptr) return nullptr;
  const int16_t id = DefaultPaperIdForCountry(GetLocaleCountry());
  for (size_t i = 0; i < count; ++i) {
    // A row without a keyword is passed over, so a later row with the same id can still match, and
    // GetDefaultPaperKey can call strlen on the result.
    if (rows[i].id == id && rows[i].keyword != nullptr && rows[i].keyword[0] != '\0') return &rows[i];
  }
  return nullptr;
}

}  // namespace

int16_t DefaultPaperIdForCountry(int country) { return country == 1 || country == 2 ? kPaperLetter : kPaperA4; }

BOOL GetDefaultPaperKey(const PaperRowFacts* rows, size_t count, char* key, size_t capacity) {
  if (key == nullptr || capacity == 0) return FALSE;
  key[0] = '\0';
  const PaperRowFacts* row = FindLocalePaperRow(rows, count);
  if (row == nullptr) return FALSE;
  const size_t length = strlen(row->keyword);
  // The terminating zero needs room too: a 6-character keyword takes a capacity of 7.
  if (length >= capacity) return FALSE;
  memcpy(key, row->keyword, length + 1);
  return TRUE;
}

int16_t SetDefaultPaperGlobals(const PaperRowFacts* rows, size_t count, OEMDEV* builtinDefault) {
  // Without a row the paper fields keep the caller's values, and that earlier nPaperSize is what
  // gets returned.
  if (const PaperRowFacts* row = FindLocalePaperRow(rows, count)) {
    builtinDefault->nPaperSize = static_cast<int16_t>(row->id);
    builtinDefault->sizPaper = {static_cast<int16_t>(row->width), static_cast<int16_t>(row->length)};
    builtinDefault->rcMargin = {static_cast<int16_t>(row->marginLeft), static_cast<int16_t>(row->marginTop),
                                static_cast<int16_t>(row->marginRight), static_cast<int16_t>(row->marginBottom)};
  }
  const auto unit = static_cast<uint8_t>(GetLocaleMeasure());
  for (uint8_t* field :
       {&builtinDefault->byUnitInUserDefPaper, &builtinDefault->byUnitOutUserDefPaper, &builtinDefault->byBindingUnit,
        &builtinDefault->byImageShiftUnit, &builtinDefault->byPBUnit, &builtinDefault->byTabImageShiftUnit}) {
    *field = unit;
  }
  return builtinDefault->nPaperSize;
}
