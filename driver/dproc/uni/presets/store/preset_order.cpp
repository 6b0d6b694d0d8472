#include "dproc/uni/presets/store/preset_order.h"

#include <cwchar>
#include <cwctype>
#include <string>

namespace {

constexpr const WCHAR* kOrderCountValue = L"EasySetOrderCnt";
constexpr const WCHAR* kOrderRowFormat = L"EasySetOrder%02u";

// "<kind>,<name>": false without a comma or a number before it.
bool ParseOrderRow(const WCHAR* text, EasySetOrderRow* row) {
  const WCHAR* comma = wcschr(text, L',');
  if (comma == nullptr || comma == text) return false;
  for (const WCHAR* p = text; p < comma; ++p) {
    if (!iswdigit(*p) && !(p == text && *p == L'-')) return false;
  }
  row->kind = wcstol(text, nullptr, 10) != 0 ? static_cast<int32_t>(kPresetPersonal)
                                             : static_cast<int32_t>(kPresetShared);
  wmemset(row->name, L'\0', 32);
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
    text[kOrderRowChars] = L'\0';
    if (ParseOrderRow(text, &table->rows[table->count])) ++table->count;
  }
}

void ApplyEasySetOrder(const EasySetOrderTable& table, EasySetList* list) {
  if (list == nullptr) return;
  EasySetEntry* const current = list->current;
  EasySetList ordered;
  for (int r = 0; r < table.count && r < kMaxOrderRows; ++r) {
    EasySetEntry* e = FindEasySet(list, table.rows[r].name, static_cast<uint32_t>(table.rows[r].kind));
    if (e == nullptr) continue;
    UnlinkEasySet(list, e);
    AppendEasySet(&ordered, e, e->kind);
  }
  while (EasySetEntry* e = list->first) {
    UnlinkEasySet(list, e);
    AppendEasySet(&ordered, e, e->kind);
  }
  list->first = ordered.first;
  list->last = ordered.last;
  list->current = current;
}

BOOL SaveEasySetOrder(const EasySetList* list, NamedValues* values) {
  if (list == nullptr || values == nullptr) return FALSE;
  DWORD count = 0;
  for (const EasySetEntry* e = list->first; e != nullptr && count < kMaxOrderRows; e = e->next) {
    const std::wstring text = std::to_wstring(e->kind) + L"," + std::wstring(e->header.name, wcsnlen(e->header.name, 31));
    ++count;
    if (values->Write(NumberedValueName(kOrderRowFormat, count).c_str(), REG_SZ,
                      reinterpret_cast<const BYTE*>(text.c_str()),
                      static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))) != ERROR_SUCCESS)
      return FALSE;
  }
  for (unsigned n = count + 1; values->Remove(NumberedValueName(kOrderRowFormat, n).c_str()) == ERROR_SUCCESS; ++n) {
  }
  return values->Write(kOrderCountValue, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count) ==
         ERROR_SUCCESS;
}
