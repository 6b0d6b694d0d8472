/*
 * Finds a display text by scanning a table for its key; the two public lookups differ only in the
 * comparison they hand to KeyText, and the first matching row wins.
 */
#include <cstring>
#include <cwchar>

#include "common/disptables/disp_str_table.h"

namespace {

template <typename Same>
std::wstring KeyText(const DISPSTRTBL* table, const char* key, Same same) {
  for (const DISPSTRTBL* row = table; row != nullptr && key != nullptr && row->ids[0] != 0; ++row) {
    // The length is bounded because a text of 48 characters leaves no terminator in its field.
    if (same(row->key, key)) return std::wstring(row->text, wcsnlen(row->text, kDispTextChars));
  }
  return {};
}

}  // namespace

std::wstring DispKeyText(const DISPSTRTBL* table, const char* key) {
  return KeyText(table, key, [](const char* a, const char* b) { return std::strncmp(a, b, sizeof DISPSTRTBL::key) == 0; });
}

std::wstring DispKeyTextAnyCase(const DISPSTRTBL* table, const char* key) {
  return KeyText(table, key, [](const char* a, const char* b) { return _strnicmp(a, b, sizeof DISPSTRTBL::key) == 0; });
}
