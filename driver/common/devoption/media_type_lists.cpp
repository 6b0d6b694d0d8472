/*
 * Builds six separate heap arrays of MEDIATYPEITEM rows, each ended by a row with an empty
 * keyword. Rows of the description are copied first, brought to one row size, and the fixed rows
 * with texts from the data file are appended after them. The caller gets either all six lists or
 * null, and gives them back through FreeMediaTypeLists. No length is stored, so counting depends
 * on the end row.
 */
#include "common/devoption/media_type_lists.h"

#include <cstring>
#include <new>
#include <vector>

#include "common/devoption/devoption_list.h"
#include "common/features/option_item.h"
#include "common/oemdev/section_defaults.h"
#include "common/xqf/xqf_walk.h"

namespace {

constexpr int32_t kUnknownValue = -1;
// The pre-punched list gives its unknown row 255, where the other five lists use -1.
constexpr int32_t kUnknownHole = 255;

struct ExtraRow {
  const char* keyword;
  int32_t value;
};

MEDIATYPEITEM MakeRow(const char* keyword, int32_t value, const WCHAR* name) {
  MEDIATYPEITEM row{};
  SetOptionRow(&row, sizeof(MEDIATYPEITEM), keyword, value, name);
  return row;
}

// The rows of one of the description's lists, whatever its row size.
void AddDescRows(const void* table, std::vector<MEDIATYPEITEM>* rows) {
  if (table == nullptr) return;
  // The first row's own size is the stride for the whole table; stepping by sizeof(MEDIATYPEITEM)
  // would misread a table whose rows have another size.
  const size_t stride = static_cast<const OPTIONITEM*>(table)->rowSize;
  const size_t n = CountOptionRows(table, stride);
  for (size_t i = 0; i < n; ++i) {
    auto* row = const_cast<OPTIONITEM*>(OptionRowAt(table, stride, i));
    const WCHAR* name = OptionRowName(row, stride);
    WCHAR text[48] = {};
    if (name != nullptr) {
      // The scan does not rely on a terminator inside the name field: it stops at the field's
      // capacity, and at 47 characters so that the last of the 48 stays zero.
      const size_t cap = OptionNameCapacity(stride);
      size_t len = 0;
      while (len < cap && len < 47 && name[len] != 0) ++len;
      std::memcpy(text, name, len * sizeof(WCHAR));
    }
    rows->push_back(MakeRow(row->keyword, row->value, text));
  }
}

// A fixed row whose text comes from `section`; left out when the text is
// missing or empty.
void AddTextRow(XQFHANDLE* file, const char* section, const ExtraRow& extra, std::vector<MEDIATYPEITEM>* rows) {
  const DWORD item = FindItem(file, section, extra.keyword);
  xqf::ItemHead head{};
  WCHAR text[48] = {};
  // The order of the tests matters: head.textW means something only once the item was found and
  // its head was read.
  if (item == 0 || !XqfReadItemHead(file, item, &head) || !XqfReadStringW(file, head.textW, text, 48)) return;
  rows->push_back(MakeRow(extra.keyword, extra.value, text));
}

MEDIATYPEITEM* Finish(std::vector<MEDIATYPEITEM>& rows) {
  // The extra zeroed row is the end row: three orientation rows take four, and the fourth's empty
  // keyword stops CountMediaTypeRows.
  auto* list = new (std::nothrow) MEDIATYPEITEM[rows.size() + 1]();
  if (list == nullptr) return nullptr;
  std::memcpy(list, rows.data(), rows.size() * sizeof(MEDIATYPEITEM));
  list[rows.size()].head.rowSize = sizeof(MEDIATYPEITEM);
  return list;
}

MEDIATYPEITEM* BuildList(XQFHANDLE* file, const void* table, const char* section,
                         std::initializer_list<ExtraRow> extras) {
  std::vector<MEDIATYPEITEM> rows;
  AddDescRows(table, &rows);
  for (const ExtraRow& e : extras) AddTextRow(file, section, e, &rows);
  return Finish(rows);
}

}  // namespace

int CountMediaTypeRows(const MEDIATYPEITEM* list) {
  int n = 0;
  while (list != nullptr && list[n].head.keyword[0] != '\0') ++n;
  return n;
}

MEDIATYPELISTS* BuildMediaTypeLists(XQFHANDLE* file, const DEVDESC* desc) {
  if (desc == nullptr) return nullptr;
  auto* lists = new (std::nothrow) MEDIATYPELISTS{};
  if (lists == nullptr) return nullptr;
  try {
    lists->pPaperSize =
        BuildList(file, desc->PaperSizeRows, "MediaTypeList_Size", {{"MediaTypeList_Size_Unknown", kUnknownValue}});
    // No table of the description feeds this list, so it holds at most the three fixed rows. If
    // their texts are all missing it is still a non-null list with just its end row.
    lists->pOrientation = BuildList(file, nullptr, "MediaTypeList_Orient",
                                    {{"MediaTypeList_Portrait", 1},
                                     {"MediaTypeList_Landscape", 2},
                                     {"MediaTypeList_Orient_Unknown", kUnknownValue}});
    lists->pMediaType =
        BuildList(file, desc->MediaTypeRows, "MediaTypeList_Type", {{"MediaTypeList_Type_Unknown", kUnknownValue}});
    lists->pWeight = BuildList(file, desc->MediaWeightRows, "MediaTypeList_Weight",
                               {{"MediaTypeList_Weight_Unknown", kUnknownValue}});
    lists->pColor =
        BuildList(file, desc->MediaColorRows, "MediaTypeList_Color", {{"MediaTypeList_Color_Unknown", kUnknownValue}});
    lists->pHole = BuildList(file, desc->MediaPrePunchedRows, "MediaTypeList_Hole",
                             {{"MediaTypeList_Hole_Unknown", kUnknownHole}});
  } catch (const std::bad_alloc&) {
    // Growing a vector throws, while the nothrow allocation in Finish answers null, hence the two
    // failure exits. Lists not yet built are still null from the value-initialisation, which
    // delete[] accepts.
    FreeMediaTypeLists(lists);
    return nullptr;
  }
  if (!lists->pPaperSize || !lists->pOrientation || !lists->pMediaType || !lists->pWeight || !lists->pColor ||
      !lists->pHole) {
    FreeMediaTypeLists(lists);
    return nullptr;
  }
  return lists;
}

void FreeMediaTypeLists(MEDIATYPELISTS* lists) {
  if (lists == nullptr) return;
  for (MEDIATYPEITEM* l :
       {lists->pPaperSize, lists->pOrientation, lists->pMediaType, lists->pWeight, lists->pColor, lists->pHole}) {
    delete[] l;
  }
  delete lists;
}
