/*
 * Turns the user's locale into a default paper: the country gives a paper id, and the
 * description's row with that id supplies keyword, size and margins. Both public readers of the
 * row use one search, so the key and the record settings name the same paper.
 */
#include "common/oemdev/default_paper.h"

#include <cstring>
#include <initializer_list>

#include "common/facts/system_facts.h"

namespace {

const PAPERROW* FindLocalePaperRow(const DEVDESC& desc) {
  if (desc.PaperSizeRows == nullptr) return nullptr;
  const int16_t id = DefaultPaperIdForCountry(GetLocaleCountry());
  // The table carries no count; a row with an empty keyword ends it.
  for (const PAPERROW* row = desc.PaperSizeRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == id) return row;
  }
  return nullptr;
}

}  // namespace

int16_t DefaultPaperIdForCountry(int country) { return country == 1 || country == 2 ? kPaperLetter : kPaperA4; }

BOOL GetDefaultPaperKey(const DEVDESC& desc, char* key, size_t capacity) {
  if (key == nullptr || capacity == 0) return FALSE;
  key[0] = '\0';
  const PAPERROW* row = FindLocalePaperRow(desc);
  if (row == nullptr) return FALSE;
  const size_t length = strnlen(row->head.keyword, sizeof row->head.keyword);
  // A length equal to the field's size means the keyword has no terminator. "A4" needs a capacity
  // of at least 3.
  if (length >= capacity || length == sizeof row->head.keyword) return FALSE;
  memcpy(key, row->head.keyword, length);
  key[length] = '\0';
  return TRUE;
}

// Without a matching row the record keeps its paper, and the id returned is the one it already
// had.
int16_t SetDefaultPaperGlobals(const DEVDESC& desc, OEMDEV* builtinDefault) {
  if (const PAPERROW* row = FindLocalePaperRow(desc)) {
    builtinDefault->nPaperSize = static_cast<int16_t>(row->head.value);
    builtinDefault->sizPaper = {static_cast<int16_t>(row->width), static_cast<int16_t>(row->length)};
    builtinDefault->rcMargin = {static_cast<int16_t>(row->margins[0]), static_cast<int16_t>(row->margins[1]),
                                static_cast<int16_t>(row->margins[2]), static_cast<int16_t>(row->margins[3])};
  }
  const auto unit = static_cast<uint8_t>(GetLocaleMeasure());
  for (uint8_t* field :
       {&builtinDefault->byUnitInUserDefPaper, &builtinDefault->byUnitOutUserDefPaper, &builtinDefault->byBindingUnit,
        &builtinDefault->byImageShiftUnit, &builtinDefault->byPBUnit, &builtinDefault->byTabImageShiftUnit}) {
    *field = unit;
  }
  return builtinDefault->nPaperSize;
}
