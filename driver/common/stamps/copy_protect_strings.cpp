/*
 * Looks up a compiled copy-protect row by keyword and returns a pointer into the constant table,
 * or null for a null, empty or unknown keyword.
 */
#include "common/stamps/copy_protect_strings.h"

#include "common/xqf/xqf_reader.h"

namespace {

template <size_t N>
const DEVSLOTITEM* Find(const DEVSLOTITEM (&table)[N], const char* keyword) {
  if (keyword == nullptr || keyword[0] == '\0') return nullptr;
  for (const DEVSLOTITEM& row : table) {
    // The end row's empty keyword is never compared.
    if (row.option.head.keyword[0] != '\0' && XqfNameEquals(row.option.head.keyword, keyword)) return &row;
  }
  return nullptr;
}

}  // namespace

const DEVSLOTITEM* FindCopyProtectStringRow(const char* keyword) { return Find(kCopyProtectStrings, keyword); }

const DEVSLOTITEM* FindCopyProtectPatternRow(const char* keyword) { return Find(kCopyProtectPatterns, keyword); }
