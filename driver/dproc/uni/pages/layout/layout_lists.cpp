/*
 * Fills the combination and binding edge lists from option rows and brings a stored binding in
 * line with the list. The tables are read up to the first row with an empty keyword, and a null
 * table gives an empty list. AddRow attaches the address of each row's head to its item, so the
 * rows must outlive the list. SelectBindingEdge has to run after the list is filled.
 */
#include "dproc/uni/pages/layout/layout_lists.h"

#include <cstring>

#include "common/features/option_tables.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/protocol/combo_values.h"

namespace {

// Combination keywords by the view's orientation.
constexpr const char* kPortraitCombinations[] = {"TwoInOne", "TwoRepeat", "TwoRepeatR_U", "TwoRepeatR_D"};
constexpr const char* kLandscapeCombinations[] = {"TwoInOne", "TwoRepeat", "TwoRepeatR_L", "TwoRepeatR_R"};

template <size_t N>
bool Listed(const char* keyword, const char* const (&list)[N]) {
  // This comparison is case-sensitive, unlike the one in IsBindingSide.
  for (const char* k : list) {
    if (std::strncmp(keyword, k, kOptionKeywordChars) == 0) return true;
  }
  return false;
}

// The side-binding rows of the built-in binding table (14 to 17).
bool IsBindingSide(const char* keyword) {
  for (const OPTIONITEM144* row = g_opt_BindingEdge; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value >= kBindingAuto && row->head.value <= kBindingTop &&
        _strnicmp(row->head.keyword, keyword, kOptionKeywordChars) == 0) {
      return true;
    }
  }
  return false;
}

template <typename Row>
void AddRow(DlgView& view, int id, const Row* row) {
  // The length is bounded by the array, so a name that fills it without a null is read correctly.
  // An empty name falls back to the keyword.
  std::wstring text(row->name, wcsnlen(row->name, sizeof(row->name) / sizeof(WCHAR)));
  if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
  view.AddItem(id, text, reinterpret_cast<LPARAM>(&row->head));
}

}  // namespace

void FillCombinationList(DlgView& view, int id, const DEVDESC& desc, const OEMDEV& oem) {
  view.ClearItems(id);
  const bool portrait = IsPortraitView(desc, oem, false) != 0;
  for (const CMDROW* row = desc.CombinationRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    const bool take =
        portrait ? Listed(row->head.keyword, kPortraitCombinations) : Listed(row->head.keyword, kLandscapeCombinations);
    if (take) AddRow(view, id, row);
  }
}

bool FillBindingEdgeList(DlgView& view, int id, const DEVDESC& desc, const OEMDEV& oem) {
  view.ClearItems(id);
  if (desc.sw(DevSwitch::BindingEdge) != 0) {
    const int sheet = GetNupSheetOrientation(oem);
    // A sheet orientation other than 0 or 1 gives no rows, so the list stays empty and the result
    // is false.
    const OPTIONITEM144* rows = sheet == 0   ? g_opt_BindingEdge_PRN_Portrait
                                : sheet == 1 ? g_opt_BindingEdge_PRN_Landscape
                                             : nullptr;
    for (const OPTIONITEM144* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) AddRow(view, id, row);
  } else {
    for (const OPTIONITEM144* row = desc.BindingEdgeMFPRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
      // The descriptor's rows are offered only when their keyword is a side binding in the
      // built-in table.
      if (IsBindingSide(row->head.keyword)) AddRow(view, id, row);
    }
  }
  return view.ItemCount(id) > 0;
}

void SelectBindingEdge(DlgView& view, int id, uint8_t* binding) {
  if (view.ItemCount(id) == 0) return;
  // A binding found in the list stays as stored. Otherwise the current selection, or the first
  // item, replaces it: with 17 stored, items 14 and 15 and no selection, item 0 is selected and 14
  // is stored.
  if (SelectByValue(view, id, *binding) != kNoItem) return;
  int sel = view.GetSel(id);
  if (sel == kNoItem) sel = 0;
  view.SetSel(id, sel);
  *binding = static_cast<uint8_t>(ItemValue(view, id, sel));
}
