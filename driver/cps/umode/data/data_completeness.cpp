/*
 * Every check follows the same path: a stored offset or count is tested against the file size or a
 * limit before the records it leads to are used. The device check walks the whole chain of 52-byte
 * sections, while the two macro checks look up one section by name; they share the helpers for
 * offset tables and table rows. The first failure ends a check, and Fail fills in the finding for
 * the caller. Nothing is kept between calls.
 */
#include "cps/umode/data/data_completeness.h"

#include <cstring>

#include "cps/umode/data/macro_file.h"
#include "common/xqf/xqf_walk.h"

namespace {

// Whether `count` units of `unit` bytes from `offset` lie in the file.
bool Fits(XQFHANDLE* file, DWORD offset, DWORD count, DWORD unit) {
  // The sum is made in 64 bits so that it cannot wrap. Offset 0xFFFFFFF0 with 8 units of 4 bytes
  // ends at 0x100000010 and fails; in 32 bits it would come out as 0x10 and pass.
  const unsigned long long end = static_cast<unsigned long long>(offset) + 1ull * count * unit;
  // Offset 0 stands for "absent" and fails even for a count of 0; a range that ends exactly at the
  // file size passes.
  return offset != 0 && end <= XqfFileSize(file);
}

// Returns false in every case, so a check can record its finding and leave in one statement. A
// null section becomes "" because a std::string must not be assigned a null pointer.
bool Fail(DataFinding* finding, const char* section, const wchar_t* what) {
  finding->section = section != nullptr ? section : "";
  finding->what = what;
  return false;
}

// The 4-byte offset table of `count` entries at `table`, each entry inside the file.
bool OffsetTableWhole(XQFHANDLE* file, DWORD table, DWORD count) {
  // An empty table passes whatever its offset is, so a caller that needs entries must test the
  // count itself, as TableRowsWhole does.
  if (count == 0) return true;
  if (!Fits(file, table, count, 4)) return false;
  for (DWORD i = 0; i < count; ++i) {
    DWORD entry = 0;
    // Only the start of an entry is tested here. A record that begins inside the file but runs
    // past its end is caught only where a caller reads it whole.
    if (!XqfReadDword(file, table + 4 * i, &entry) || entry < xqf::kFirstSection || entry >= XqfFileSize(file))
      return false;
  }
  return true;
}

// The table head behind the first offset-table entry and its rows, at most
// `maxRows` of them (a larger count is damage, even when the rows it claims
// would still lie inside a large enough file).
bool TableRowsWhole(XQFHANDLE* file, DWORD table, DWORD count, DWORD rowSize, DWORD maxRows) {
  if (count == 0 || !OffsetTableWhole(file, table, count)) return false;
  DWORD head_at = 0;
  xqf::TableHeader head{};
  // The order matters, since each step uses what the one before it read: the first entry gives the
  // head's offset, and the head gives the place and count of the rows. A head with no rows fails.
  return XqfReadDword(file, table, &head_at) && XqfReadWhole(file, head_at, 8, &head) && head.count > 0 &&
         head.count <= maxRows && Fits(file, head.rows, head.count, rowSize);
}

}  // namespace

bool CheckDeviceDataWhole(XQFHANDLE* file, const char* const* required, size_t count, DataFinding* finding) {
  xqf::FileHeader header{};
  if (XqfRead(file, &header, sizeof header, 0) != sizeof header || header.sectionEnd > XqfFileSize(file))
    return Fail(finding, nullptr, L"the file is cut inside its section headers");
  XqfSectionWalk walk = XqfSections(file);
  DWORD at = 0;
  char name[33];
  // Sections outside `required` are tested too, so a damaged item table fails the check even in a
  // section no job asks for.
  while (XqfNextSection(file, &walk, &at, name)) {
    xqf::ItemList list{};
    if (!XqfReadWhole(file, at + sizeof(xqf::Section), sizeof list, &list) ||
        !OffsetTableWhole(file, list.offsetTable, list.count))
      return Fail(finding, name, L"its item table lies outside the file");
  }
  // The walk ends normally only at the end offset; a loop or a header that
  // cannot be read stops it early.
  if (walk.left == 0 || walk.next < walk.end)
    return Fail(finding, nullptr, L"the chain of sections is broken");
  for (size_t i = 0; i < count; ++i) {
    if (XqfFindSection(file, required[i]) == 0) return Fail(finding, required[i], L"the section is missing");
  }
  // MAXDWORD leaves the file size as the only limit on the rows. An end section that is present
  // but has no item or no row still counts as incomplete.
  const DWORD end = XqfFindSection(file, kDataEndSection);
  xqf::ItemList list{};
  if (end == 0 || !XqfReadWhole(file, end + sizeof(xqf::Section), sizeof list, &list) ||
      !TableRowsWhole(file, list.offsetTable, list.count, sizeof(xqf::TableRow), MAXDWORD))
    return Fail(finding, kDataEndSection, L"the file is cut: its last section is missing or incomplete");
  return true;
}

bool CheckMacroSectionWhole(XQFHANDLE* file, const char* name, DataFinding* finding) {
  const DWORD at = XqfFindMacroSection(file, name);
  if (at == 0) return Fail(finding, name, L"the section is missing");
  xqf::MacroItemList list{};
  if (!XqfReadWhole(file, at + sizeof(xqf::MacroSection), sizeof list, &list))
    return Fail(finding, name, L"the section is cut");
  // The limit comes before the table is walked: 512 entries pass, 513 fail. A section with no
  // entries at all passes.
  if (list.count > kMaxMacroEntries) return Fail(finding, name, L"the section holds more entries than the format allows");
  // This covers all the offsets the section counts, even those behind the empty name that ends the
  // loop below.
  if (!OffsetTableWhole(file, list.offsetTable, list.count)) return Fail(finding, name, L"the section is cut");
  for (DWORD i = 0; i < list.count; ++i) {
    DWORD entry_at = 0;
    xqf::MacroEntry entry{};
    if (!XqfReadDword(file, list.offsetTable + 4 * i, &entry_at) || !XqfReadWhole(file, entry_at, sizeof entry, &entry))
      return Fail(finding, name, L"an entry of the section is cut");
    if (entry.name[0] == '\0') break;  // the table ends here; nothing behind it is read
    // The loop below is ended by the count and not by the chain, so the count must be bounded
    // first; otherwise a huge count over lines that link back to each other would keep it running.
    if (entry.lineCount > XqfFileSize(file) / sizeof(xqf::MacroLine))
      return Fail(finding, name, L"an entry of the section counts more lines than the file holds");
    DWORD line_at = entry.firstLine;
    for (DWORD l = 0; l < entry.lineCount; ++l) {
      xqf::MacroLine line{};
      char last = 1;
      // The size includes the terminating zero: a text at 1000 with size 5 must have its zero at
      // 1004. Size 0 is ruled out first, as it would make the last byte the one before the text.
      if (!XqfReadWhole(file, line_at, sizeof line, &line) || line.textSize == 0 ||
          !Fits(file, line.text, line.textSize, 1) || !XqfReadWhole(file, line.text + line.textSize - 1, 1, &last) ||
          last != '\0')
        return Fail(finding, name, L"a line of the section is cut or damaged");
      // The link of the last counted line is taken but not followed, so its value does not matter.
      line_at = line.next;
    }
  }
  return true;
}

// Unlike CheckMacroSectionWhole, this fails on an empty section, and a table of more than
// kMaxMacroEntries rows is reported as cut.
bool CheckMacroTableWhole(XQFHANDLE* file, const char* name, DataFinding* finding) {
  const DWORD at = XqfFindMacroSection(file, name);
  if (at == 0) return Fail(finding, name, L"the section is missing");
  xqf::MacroItemList list{};
  if (!XqfReadWhole(file, at + sizeof(xqf::MacroSection), sizeof list, &list) ||
      !TableRowsWhole(file, list.offsetTable, list.count, sizeof(xqf::TableRow), kMaxMacroEntries))
    return Fail(finding, name, L"the section is cut");
  return true;
}
