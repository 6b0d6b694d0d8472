/*
 * Stores the display order as numbered text rows and rebuilds a list from them. Reading turns the
 * rows into a table, applying the table relinks the existing entries without copying them, and
 * saving turns a list back into rows. Both ways of saving end in the same writer, which writes the
 * count last. Saving one kind first reads the stored rows, so that the other kind's order
 * survives.
 */
#include "dproc/uni/presets/store/preset_order.h"

#include <cstddef>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const WCHAR* kOrderCountValue = L"EasySetOrderCnt";
constexpr const WCHAR* kOrderRowFormat = L"EasySetOrder%02u";

// "<kind>,<name>": false without a comma or a number before it.
bool ParseOrderRow(const WCHAR* text, EasySetOrderRow* row) {
  // The first comma splits the row, so a name may itself contain commas.
  const WCHAR* comma = wcschr(text, L',');
  if (comma == nullptr || comma == text) return false;
  for (const WCHAR* p = text; p < comma; ++p) {
    // One leading minus is let through: "-1,A" parses as -1, which is not 0 and so becomes
    // personal.
    if (!iswdigit(*p) && !(p == text && *p == L'-')) return false;
  }
  row->kind = wcstol(text, nullptr, 10) != 0 ? static_cast<int32_t>(kPresetPersonal)
                                             : static_cast<int32_t>(kPresetShared);
  wmemset(row->name, L'\0', 32);
  // At most 31 characters go into the zero-filled field, so the name stays terminated.
  wcsncpy(row->name, comma + 1, 31);
  return true;
}

}  // namespace

void ReadEasySetOrder(const NamedValues& values, EasySetOrderTable* table) {
  table->count = 0;
  DWORD count = 0;
  if (!ReadPresetCount(values, kOrderCountValue, &count)) return;
  for (DWORD n = 1; n <= count && table->count < kMaxOrderRows; ++n) {
    WCHAR text[kOrderRowChars + 1] = {};
    DWORD type = 0;
    DWORD got = 0;
    if (values.Read(NumberedValueName(kOrderRowFormat, n).c_str(), &type, reinterpret_cast<BYTE*>(text),
                    kOrderRowChars * sizeof(WCHAR), &got) != ERROR_SUCCESS ||
        type != REG_SZ)
      continue;
    // The read may fill 96 characters without a terminator; the buffer's 97th place ends the text.
    text[kOrderRowChars] = L'\0';
    if (ParseOrderRow(text, &table->rows[table->count])) ++table->count;
  }
}

void ApplyEasySetOrder(const EasySetOrderTable& table, EasySetList* list) {
  if (list == nullptr) return;
  // Unlinking the current entry clears the pointer, so it is saved here and put back at the end.
  EasySetEntry* const current = list->current;
  EasySetList ordered;
  for (int r = 0; r < table.count && r < kMaxOrderRows; ++r) {
    EasySetEntry* e = FindEasySet(list, table.rows[r].name, static_cast<uint32_t>(table.rows[r].kind));
    if (e == nullptr) continue;
    // Once unlinked, an entry cannot be found again: a repeated row places the next entry of that
    // name and kind, or nothing.
    UnlinkEasySet(list, e);
    AppendEasySet(&ordered, e, e->kind);
  }
  while (EasySetEntry* e = list->first) {
    UnlinkEasySet(list, e);
    AppendEasySet(&ordered, e, e->kind);
  }
  // The temporary list has no destructor that frees entries, so its chain simply passes back to
  // the caller's list.
  list->first = ordered.first;
  list->last = ordered.last;
  list->current = current;
}

namespace {

// Writes `rows` as the order: the rows, the surplus rows deleted, the count last.
BOOL WriteEasySetOrder(const std::vector<EasySetOrderRow>& rows, NamedValues* values) {
  DWORD count = 0;
  for (const EasySetOrderRow& row : rows) {
    if (count == kMaxOrderRows) break;
    const std::wstring text = std::to_wstring(row.kind) + L"," + std::wstring(row.name, wcsnlen(row.name, 31));
    ++count;
    if (values->Write(NumberedValueName(kOrderRowFormat, count).c_str(), REG_SZ,
                      reinterpret_cast<const BYTE*>(text.c_str()),
                      static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))) != ERROR_SUCCESS)
      return FALSE;
  }
  // Removal stops at the first number that cannot be removed, normally the first one not stored.
  for (unsigned n = count + 1; values->Remove(NumberedValueName(kOrderRowFormat, n).c_str()) == ERROR_SUCCESS; ++n) {
  }
  // If a row fails to be written, this is not reached and the stored count stays as it was.
  return values->Write(kOrderCountValue, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count) ==
         ERROR_SUCCESS;
}

EasySetOrderRow RowOf(const EasySetEntry& e) {
  EasySetOrderRow row{};
  wcsncpy(row.name, e.header.name, 31);
  row.kind = static_cast<int32_t>(e.kind);
  return row;
}

}  // namespace

BOOL SaveEasySetOrder(const EasySetList* list, NamedValues* values) {
  if (list == nullptr || values == nullptr) return FALSE;
  std::vector<EasySetOrderRow> rows;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next) rows.push_back(RowOf(*e));
  return WriteEasySetOrder(rows, values);
}

BOOL SaveEasySetOrderOfKind(const EasySetList* list, uint32_t kind, NamedValues* values) {
  if (list == nullptr || values == nullptr) return FALSE;
  auto stored = std::make_unique<EasySetOrderTable>();
  ReadEasySetOrder(*values, stored.get());
  if (stored->count == 0) return SaveEasySetOrder(list, values);
  std::vector<EasySetOrderRow> others;
  for (int r = 0; r < stored->count; ++r) {
    if (static_cast<uint32_t>(stored->rows[r].kind) != kind) others.push_back(stored->rows[r]);
  }
  std::vector<EasySetOrderRow> rows;
  size_t next = 0;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next) {
    // Example for saving shared presets: with the list S1, P1, S2 and stored personal rows P2, P1,
    // the result is S1, P2, S2, P1. The list's personal entries only mark places; the stored rows
    // fill them in their own order.
    if (e->kind == kind) rows.push_back(RowOf(*e));
    else if (next < others.size()) rows.push_back(others[next++]);
  }
  rows.insert(rows.end(), others.begin() + static_cast<std::ptrdiff_t>(next), others.end());
  return WriteEasySetOrder(rows, values);
}
