/*
 * Pairs the model's input trays with the rows of DEVOPTION.Tray, by key first and by position
 * second. ListedInTrays sets the order, and NameInTrayRows passes each tray's place in it to
 * InTrayRowOf, which writes the key into a row taken by position so that later calls find it by
 * key.
 */
#include "common/devoption/intray_rows.h"

#include <algorithm>
#include <cstring>

#include "common/devdesc/devdesc_rows.h"
#include "common/oemdev/record_facts.h"

namespace {


std::wstring Text(const WCHAR* text, size_t capacity) { return std::wstring(text, wcsnlen(text, capacity)); }

}  // namespace

std::vector<INTRAYENTRY> ListedInTrays(const DEVDESC& desc) {
  std::vector<INTRAYENTRY> trays;
  for (const INTRAYROW* row = desc.InTrayRows;
       row != nullptr && row->head.keyword[0] != '\0' && trays.size() < static_cast<size_t>(kDevOptionTrays); ++row) {
    // Skipped before it is counted, so the automatic tray uses up none of the ten places.
    if (row->head.value == kTrayAuto) continue;
    INTRAYENTRY entry{row->head, Text(row->name, sizeof row->name / sizeof row->name[0])};
    for (const MEDIATYPETRAYROW* named = desc.MediaTypeTrayRows; named != nullptr && named->head.rowSize != 0 &&
                                                                  named->head.keyword[0] != '\0';
         ++named) {
      if (named->head.value != row->head.value) continue;
      entry.head = named->head;
      // The rest of the head comes from the media type row, but the tray row's keyword is put back
      // because szKey is matched against it.
      std::memcpy(entry.head.keyword, row->head.keyword, sizeof entry.head.keyword);
      const std::wstring name = Text(named->name, sizeof named->name / sizeof named->name[0]);
      if (!name.empty()) entry.name = name;
      break;
    }
    trays.push_back(entry);
  }
  return trays;
}

int InTrayRowOf(const DEVDESC& desc, DEVOPTION* opt, const OPTIONITEM& tray, int n, bool name) {
  if (opt == nullptr) return -1;
  auto names = [](const DEVOPTTRAY& row, const char* keyword) {
    return strnlen(row.szKey, sizeof row.szKey) < sizeof row.szKey && _stricmp(row.szKey, keyword) == 0;
  };
  for (int r = 0; r < kDevOptionTrays; ++r) {
    if (names(opt->Tray[r], tray.keyword)) return r;
  }
  // No row bears the key, so place n is tried, unless another listed tray already holds it. If
  // Tray[0] bears the second tray's key, the first tray gets -1 and the second gets row 0.
  if (n < 0 || n >= kDevOptionTrays) return -1;
  for (const INTRAYENTRY& other : ListedInTrays(desc)) {
    if (names(opt->Tray[n], other.head.keyword)) return -1;
  }
  if (name) {
    DEVOPTTRAY& row = opt->Tray[n];
    std::memset(row.szKey, 0, sizeof row.szKey);
    // At most 31 characters are copied, so the zeroed last byte keeps the key terminated.
    std::memcpy(row.szKey, tray.keyword, std::min(strnlen(tray.keyword, sizeof tray.keyword), sizeof row.szKey - 1));
    row.nBin = tray.value;
  }
  return n;
}

std::vector<INTRAYENTRY> NameInTrayRows(const DEVDESC& desc, DEVOPTION* opt) {
  std::vector<INTRAYENTRY> trays = ListedInTrays(desc);
  for (size_t n = 0; n < trays.size(); ++n) trays[n].row = InTrayRowOf(desc, opt, trays[n].head, static_cast<int>(n), true);
  return trays;
}
