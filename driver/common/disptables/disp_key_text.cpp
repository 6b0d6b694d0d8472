#include <cstring>
#include <cwchar>

#include "common/disptables/disp_str_table.h"

std::wstring DispKeyText(const DISPSTRTBL* table, const char* key) {
  for (const DISPSTRTBL* row = table; row != nullptr && key != nullptr && row->ids[0] != 0; ++row) {
    if (std::strncmp(row->key, key, sizeof row->key) == 0) return std::wstring(row->text, wcsnlen(row->text, kDispTextChars));
  }
  return {};
}
