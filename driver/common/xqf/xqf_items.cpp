// Items, table rows and macro entries of a section, every offset and count
// checked against the file before it is used.
#include <cstring>

#include "common/xqf/xqf_walk.h"

namespace {

// Entries of a table of 4-byte offsets at `table` that lie in the file.
DWORD FittingEntries(XQFHANDLE* h, DWORD table, DWORD count, DWORD entrySize) {
  // Dividing the remaining bytes avoids the overflow that count * entrySize could hit. With a
  // 1000-byte file, a table at 900 and 4-byte entries, room is 25, so a stored count of 40 becomes
  // 25.
  DWORD size = XqfFileSize(h);
  if (table == 0 || table >= size || entrySize == 0) return 0;
  DWORD room = (size - table) / entrySize;
  return count < room ? count : room;
}

}  // namespace

namespace {

// Both header forms: the header, then its item list right behind it.
template <typename Header, typename List>
BOOL OpenItemsBehind(XQFHANDLE* h, DWORD sectionOffset, XqfItems* out) {
  if (!out) return FALSE;
  *out = {};
  Header header{};
  List list{};
  if (!XqfReadWhole(h, sectionOffset, sizeof header, &header)) return FALSE;
  // An item list that cannot be read whole counts as empty, yet the open succeeds: count is 0,
  // while firstItem from the header still serves the chain walk.
  if (!XqfReadWhole(h, sectionOffset + sizeof header, sizeof list, &list)) list = {};
  out->section = sectionOffset;
  out->firstItem = header.firstItem;
  out->table = list.offsetTable;
  out->count = FittingEntries(h, list.offsetTable, list.count, 4);
  return TRUE;
}

}  // namespace

BOOL XqfOpenItemsAt(XQFHANDLE* h, DWORD sectionOffset, XqfItems* out) {
  return OpenItemsBehind<xqf::Section, xqf::ItemList>(h, sectionOffset, out);
}

BOOL XqfOpenItems(XQFHANDLE* h, const char* section, XqfItems* out) {
  if (out) *out = {};
  // 0 stands for an absent section; the items cleared above then stay at count 0, so XqfItemAt
  // answers 0 for them.
  DWORD at = XqfFindSection(h, section);
  return at != 0 && XqfOpenItemsAt(h, at, out);
}

DWORD XqfItemAt(XQFHANDLE* h, const XqfItems& items, DWORD i) {
  if (i >= items.count) return 0;
  DWORD offset = 0;
  if (!XqfReadWhole(h, items.table + 4 * i, 4, &offset)) return 0;
  // Only the start of the item is checked here; whether its record fits is left to the read that
  // follows.
  return offset < XqfFileSize(h) ? offset : 0;
}

BOOL XqfReadItemHead(XQFHANDLE* h, DWORD offset, xqf::ItemHead* head) {
  return head && XqfReadWhole(h, offset, sizeof *head, head);
}

XqfChain XqfChainStart(XQFHANDLE* h, const XqfItems& items) {
  // The chain starts from the header's firstItem and does not need the offset table, so it can be
  // walked even when count is 0.
  return XqfChain{items.firstItem, XqfStepBound(h, sizeof(xqf::ItemHead))};
}

BOOL XqfChainNext(XQFHANDLE* h, XqfChain* chain, DWORD* offset, xqf::ItemHead* head) {
  if (!chain || chain->next == 0 || chain->left == 0) return FALSE;
  xqf::ItemHead read{};
  // Reading into a local leaves the caller's head and the chain untouched on failure, and lets
  // either output be null.
  if (!XqfReadItemHead(h, chain->next, &read)) return FALSE;
  --chain->left;
  if (offset) *offset = chain->next;
  if (head) *head = read;
  // On a chain this field is the next item's offset; 0 makes the following call return FALSE.
  chain->next = read.nextOrValue;
  return TRUE;
}

BOOL XqfOpenRowsAt(XQFHANDLE* h, const XqfItems& items, DWORD rowSize, XqfRows* out) {
  if (!out) return FALSE;
  *out = {};
  xqf::TableHeader header{};
  DWORD at = XqfItemAt(h, items, 0);
  if (at == 0 || !XqfReadWhole(h, at, 8, &header)) return FALSE;  // count and rows are what every reader takes
  out->rows = header.rows;
  out->rowSize = rowSize;
  out->count = FittingEntries(h, header.rows, header.count, rowSize);
  // The section's offset table follows its rows: a count that runs into it
  // would read other sections' bytes as rows of this table.
  if (rowSize != 0 && items.table > header.rows) {
    // With rows at 1000, the offset table at 1200 and 64-byte rows, 200 / 64 leaves 3 rows, so a
    // count of 5 is cut to 3.
    const DWORD before = (items.table - header.rows) / rowSize;
    if (out->count > before) out->count = before;
  }
  return TRUE;
}

BOOL XqfOpenRows(XQFHANDLE* h, const char* section, DWORD rowSize, XqfRows* out) {
  XqfItems items;
  if (out) *out = {};
  return XqfOpenItems(h, section, &items) && XqfOpenRowsAt(h, items, rowSize, out);
}

BOOL XqfReadTableRow(XQFHANDLE* h, const XqfRows& rows, DWORD i, xqf::TableRow* row) {
  // The row size given at opening must match this record, or the index would step to wrong
  // offsets; rows opened for the other form are refused.
  if (!row || i >= rows.count || rows.rowSize != sizeof *row) return FALSE;
  if (!XqfReadWhole(h, rows.rows + i * rows.rowSize, sizeof *row, row)) return FALSE;
  // A name or value that fills its field has no terminator, so its last byte is given up for one.
  row->name[sizeof row->name - 1] = '\0';
  row->value[sizeof row->value - 1] = '\0';
  return TRUE;
}

BOOL XqfReadValueRow(XQFHANDLE* h, const XqfRows& rows, DWORD i, xqf::ValueRow* row) {
  if (!row || i >= rows.count || rows.rowSize != sizeof *row) return FALSE;
  if (!XqfReadWhole(h, rows.rows + i * rows.rowSize, sizeof *row, row)) return FALSE;
  row->name[sizeof row->name - 1] = '\0';
  row->value[sizeof row->value - 1] = '\0';
  return TRUE;
}

namespace {

// One search for both row forms; the reader passed in terminates the strings that the comparison
// and strlen rely on.
template <typename Row, BOOL (*ReadRow)(XQFHANDLE*, const XqfRows&, DWORD, Row*)>
BOOL FindRowValue(XQFHANDLE* h, const char* section, const char* name, char* dst, size_t capacity) {
  XqfRows rows;
  if (!dst || capacity == 0 || !XqfOpenRows(h, section, sizeof(Row), &rows)) return FALSE;
  Row row{}, found{};
  bool any = false;
  for (DWORD i = 0; i < rows.count; ++i) {
    // An unreadable row is skipped and does not end the search.
    if (ReadRow(h, rows, i, &row) && XqfNameEquals(row.name, name)) {
      found = row;  // a later row wins
      any = true;
    }
  }
  size_t length = std::strlen(found.value);
  // Only the last match is tested for fit: if it is too long the call fails, even when an earlier
  // row would fit, and dst stays unchanged. A 5-character value needs a capacity of 6.
  if (!any || length + 1 > capacity) return FALSE;
  std::memcpy(dst, found.value, length + 1);
  return TRUE;
}

}  // namespace

BOOL XqfFindTableValue(XQFHANDLE* h, const char* section, const char* name, char* dst, size_t capacity) {
  return FindRowValue<xqf::TableRow, XqfReadTableRow>(h, section, name, dst, capacity);
}

BOOL XqfFindValueRowValue(XQFHANDLE* h, const char* section, const char* name, char* dst, size_t capacity) {
  return FindRowValue<xqf::ValueRow, XqfReadValueRow>(h, section, name, dst, capacity);
}

BOOL XqfOpenMacroItemsAt(XQFHANDLE* h, DWORD sectionOffset, XqfItems* out) {
  return OpenItemsBehind<xqf::MacroSection, xqf::MacroItemList>(h, sectionOffset, out);
}

BOOL XqfReadMacroEntry(XQFHANDLE* h, DWORD offset, xqf::MacroEntry* entry) {
  if (!entry || !XqfReadWhole(h, offset, sizeof *entry, entry)) return FALSE;
  entry->name[sizeof entry->name - 1] = '\0';
  return TRUE;
}

XqfLineWalk XqfMacroLines(XQFHANDLE* h, const xqf::MacroEntry& entry) {
  DWORD bound = XqfStepBound(h, sizeof(xqf::MacroLine));
  // The stored line count is capped by what the file could hold, so a looping chain with a huge
  // count still ends.
  return XqfLineWalk{entry.firstLine, entry.lineCount < bound ? entry.lineCount : bound};
}

BOOL XqfNextMacroLine(XQFHANDLE* h, XqfLineWalk* walk, xqf::MacroLine* line) {
  if (!walk || !line || walk->left == 0 || walk->next == 0) return FALSE;
  // The walk advances only after a full read, so a failed call leaves it on the same line.
  if (!XqfReadWhole(h, walk->next, sizeof *line, line)) return FALSE;
  line->name[sizeof line->name - 1] = '\0';
  --walk->left;
  walk->next = line->next;
  return TRUE;
}

BOOL XqfReadMacroText(XQFHANDLE* h, const xqf::MacroLine& line, char* dst, size_t capacity) {
  if (!dst || capacity == 0 || line.textSize == 0 || line.text == 0) return FALSE;
  DWORD want = line.textSize - 1;
  // With textSize 40 and capacity 16, want goes from 39 to 15 and the terminator lands in dst[15].
  if (want > capacity - 1) want = static_cast<DWORD>(capacity - 1);
  // A textSize of 1 means an empty text: want is 0, the read's result is ignored and dst becomes
  // "".
  if (!XqfReadWhole(h, line.text, want, dst) && want != 0) return FALSE;
  dst[want] = '\0';
  return TRUE;
}
