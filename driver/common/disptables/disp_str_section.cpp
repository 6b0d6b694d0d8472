/*
 * Copies the texts of a data file section into the table rows with the same keys; rows the section
 * does not mention keep the text they had.
 */
#include "common/disptables/disp_str_section.h"

#include "common/features/xqf_items.h"

namespace {
// Keys that are only compared are read up to this length.
constexpr size_t kCompareKeyChars = 128;
}  // namespace

BOOL ReadDispStrSection(XQFHANDLE* h, const char* section, DISPSTRTBL* table) {
  XqfItems list{};
  if (table == nullptr || !XqfOpenItems(h, section, &list)) return FALSE;
  ForEachChainItem(h, list, [&](const xqf::ItemHead& head) {
    char key[kCompareKeyChars];
    if (!ReadItemKey(h, head.key, key, sizeof key)) return;
    // The search ends at the first row with the key, so a second row with that key is not filled.
    for (DISPSTRTBL* row = table; row->key[0] != '\0'; ++row) {
      if (XqfNameEquals(row->key, key)) {
        ReadItemText(h, head.textW, row->text, kDispTextChars);
        return;
      }
    }
  });
  return TRUE;
}
