/*
 * Fills an unnamed list from a names table and a tab-paper block, taking an empty name as the sign
 * that the list was never saved.
 */
#include "dproc/uni/pages/perpage/per_page_list_default.h"

#include <cstring>

int32_t SetPerPageListDefaultFrom(INTERSHEETLIST* entry, int32_t printType, const OPTIONITEM144* names,
                                  const int32_t (&tabPaper)[9]) {
  if (entry == nullptr || entry->szInterSheetListName[0] != L'\0') return 0;
  for (const OPTIONITEM144* row = names; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != printType) continue;
    // The first 16 characters; the 17th stays the terminator.
    memcpy(entry->szInterSheetListName, row->name, (kInterSheetNameChars - 1) * sizeof(WCHAR));
    break;
  }
  static_assert(sizeof entry->TabSettingData == sizeof tabPaper);
  memcpy(entry->TabSettingData, tabPaper, sizeof tabPaper);
  // Also reached when no row matched: the tab values are written, but the name stays empty.
  return 1;
}
