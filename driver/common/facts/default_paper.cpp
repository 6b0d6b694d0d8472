#include "facts/default_paper.h"

#include <cstring>

#include "facts/system_facts.h"

namespace {

const PaperRowFacts* FindLocalePaperRow(const PaperRowFacts* rows, size_t count) {
  if (rows == nullptr) return nullptr;
  const int16_t id = DefaultPaperIdForCountry(GetLocaleCountry());
  for (size_t i = 0; i < count; ++i) {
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
  if (length >= capacity) return FALSE;
  memcpy(key, row->keyword, length + 1);
  return TRUE;
}

DefaultPaperSettings GetLocaleDefaultPaper(const PaperRowFacts* rows, size_t count) {
  DefaultPaperSettings settings;
  if (const PaperRowFacts* row = FindLocalePaperRow(rows, count)) {
    settings.found = true;
    settings.row = *row;
  }
  settings.unit = static_cast<uint8_t>(GetLocaleMeasure());
  return settings;
}
