/*
 * Reads named sections of the open data file into tables the caller owns. The option readers match
 * items to rows by keyword: one only renames rows, the other also cuts and reorders the table to
 * follow the file. A FALSE result means the section or its target was not usable, while TRUE does
 * not promise that any item matched.
 */
#include "dproc/uni/model/features/section_readers.h"

#include <cstring>

#include "common/features/option_tables.h"
#include "common/features/xqf_items.h"
#include "common/handles/handles.h"

namespace {
// Keys that are only compared are read up to this length.
constexpr size_t kCompareKeyChars = 128;

OPTIONITEM* FindOptionRow(void* table, size_t rowSize, const char* keyword) {
  // The search has no row count, so the table must end with a row whose keyword is empty.
  for (size_t i = 0;; ++i) {
    OPTIONITEM* row = OptionRowAt(table, rowSize, i);
    if (row->keyword[0] == '\0') return nullptr;
    if (XqfNameEquals(row->keyword, keyword)) return row;
  }
}
}  // namespace

BOOL ReadMsgStrSection(XQFHANDLE* h, const char* section, MSGSTRBLOCK* block) {
  XqfItems list{};
  if (block == nullptr || !XqfOpenItems(h, section, &list)) return FALSE;
  ForEachChainItem(h, list, [&](const xqf::ItemHead& head) {
    char key[kOptionKeywordChars];
    // An empty key gives the number parser a defined string when the read fails.
    if (!ReadItemKey(h, head.key, key, sizeof key)) key[0] = '\0';
    const int32_t n = XqfNumberInText(key);
    if (n < 0 || static_cast<size_t>(n) >= kMsgSlots || head.textW == 0) return;  // no slot, or no text for it
    ReadItemText(h, head.textW, block->Slot(static_cast<size_t>(n)), kMsgSlotChars);
  });
  return TRUE;
}

BOOL ReadOptionDispStrings(XQFHANDLE* h, const char* section, void* table, size_t rowSize) {
  XqfItems list{};
  if (table == nullptr || !XqfOpenItems(h, section, &list)) return FALSE;
  // A capacity of 0 means no name can be stored, so every item is then passed over.
  const size_t capacity = OptionNameCapacity(rowSize);
  ForEachChainItem(h, list, [&](const xqf::ItemHead& head) {
    char key[kCompareKeyChars];
    if (capacity == 0 || !ReadItemKey(h, head.key, key, sizeof key)) return;
    if (OPTIONITEM* row = FindOptionRow(table, rowSize, key)) {
      ReadItemText(h, head.textW, OptionRowName(row, rowSize), capacity);
    }
  });
  return TRUE;
}

BOOL ReadOptionListSection(XQFHANDLE* h, const char* section, void* table, size_t rowSize) {
  XqfItems list{};
  if (table == nullptr || rowSize < sizeof(OPTIONITEM) || !XqfOpenItems(h, section, &list)) return FALSE;
  const size_t r = CountOptionRows(table, rowSize);
  const size_t n = list.count < r ? list.count : r;
  // GPTR zeroes the memory, and the extra row is the terminator. With 5 items in the file and 3
  // rows in the table, n is 3 and the scratch has 4 rows.
  GlobalBlock<uint8_t> block(static_cast<uint8_t*>(GlobalAlloc(GPTR, (n + 1) * rowSize)));
  uint8_t* scratch = block.get();
  if (scratch == nullptr) return FALSE;  // the table stays as it is
  const size_t capacity = OptionNameCapacity(rowSize);
  // Every item is looked at, so a known option listed after unknown ones is
  // kept; at most n rows are kept, which the table has room for.
  size_t kept = 0;
  for (DWORD i = 0; i < list.count && kept < n; ++i) {
    const xqf::ItemHead head = ReadItemHead(h, XqfItemAt(h, list, i));
    char key[kCompareKeyChars];
    if (!ReadItemKey(h, head.key, key, sizeof key)) continue;
    // The table keeps its order until the loop ends, so each lookup still sees all the original
    // rows.
    OPTIONITEM* row = FindOptionRow(table, rowSize, key);
    if (row == nullptr) continue;
    if (capacity != 0) ReadItemText(h, head.textW, OptionRowName(row, rowSize), capacity);
    // The row is copied after its name was updated, so the kept copy carries the file's text.
    std::memcpy(scratch + kept * rowSize, row, rowSize);
    ++kept;
  }
  // Rows not filled are still zero and end the list early: with n 3 and 2 kept, row 2 is the
  // terminator.
  std::memcpy(table, scratch, (n + 1) * rowSize);
  return TRUE;
}

BOOL ReadRangeSection(XQFHANDLE* h, const char* section, int32_t* minimum, int32_t* maximum) {
  const DWORD offset = XqfFindSection(h, section);
  if (offset == 0) return FALSE;
  int32_t lo = 0, hi = 0, def = 0;
  // The outputs are written only after the whole range was read, so a failure leaves both as they
  // were.
  if (!XqfReadRange(h, offset + xqf::kRangeOffset, &lo, &hi, &def)) return FALSE;
  if (minimum != nullptr) *minimum = lo;
  if (maximum != nullptr) *maximum = hi;
  return TRUE;
}
