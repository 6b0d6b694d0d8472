/*
 * Prints an open device data file as text, with one entry point for each of three layouts. The
 * section and macro dumps walk the sections, open each one's items and choose a printer by the
 * section's kind or name; the constraint dump reads a single fixed header. Content comes through
 * the Xqf reader calls on the caller's handle, which is neither opened nor closed here. Finished
 * lines go to Out.
 */
#include "dump_forms.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dump_print.h"

namespace {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The result holds at most 511 bytes; vsnprintf cuts what is longer.
std::string Format(const char* fmt, ...) {
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

// Key, texts and (for records) value of an item head.
std::string HeadLine(XQFHANDLE* h, const xqf::ItemHead& head, bool record) {
  char key[xqf::kKeyChars] = "";
  std::string line = "  ";
  // An unreadable key leaves a placeholder, while an unreadable text below is simply left out.
  line += XqfReadStringA(h, head.key, key, sizeof key) ? key : "(no key)";
  WCHAR text[xqf::kTextUnits];
  if (XqfReadStringW(h, head.textW, text, xqf::kTextUnits)) {
    line += " ";
    line += Quoted(Utf8(text));
  }
  char ascii[xqf::kTextAChars];
  if (XqfReadStringA(h, head.textA, ascii, sizeof ascii)) {
    line += " ascii=";
    line += Quoted(ascii);
  }
  // Printed as signed, so a stored 0xFFFFFFFF shows as value=-1.
  if (record) line += Format(" value=%d", static_cast<int32_t>(head.nextOrValue));
  return line;
}

void DumpStrings(XQFHANDLE* h, const XqfItems& items) {
  XqfChain chain = XqfChainStart(h, items);
  xqf::ItemHead head{};
  DWORD walked = 0;
  while (XqfChainNext(h, &chain, nullptr, &head)) {
    Out(HeadLine(h, head, false));
    ++walked;
  }
  // The chain and the offset table are separate routes to the items; 4 items walked against a
  // count of 5 prints this line.
  if (walked != items.count) Out(Format("  (chain has %lu items, offset table %lu)", walked, items.count));
}

void DumpRecords(XQFHANDLE* h, const XqfItems& items, DWORD size) {
  // A size of 0 falls back to the item head's size, so the buffer is never empty.
  std::vector<uint8_t> record(size ? size : sizeof(xqf::ItemHead));
  for (DWORD i = 0; i < items.count; ++i) {
    DWORD at = XqfItemAt(h, items, i);
    // The buffer is shared by all records, so bytes of the previous one are cleared first.
    std::fill(record.begin(), record.end(), 0);
    if (!at || !XqfReadBytes(h, at, static_cast<DWORD>(record.size()), record.data())) {
      Out(Format("  item %lu: not in the file", i));
      continue;
    }
    xqf::ItemHead head{};
    XqfReadItemHead(h, at, &head);
    // A record whose first field is a key offset in the file has the item head.
    char key[xqf::kKeyChars];
    // The size test comes first because a head read from a shorter record would take in bytes
    // beyond it. An empty key does not count as a head.
    bool withHead = record.size() >= sizeof head && XqfReadStringA(h, head.key, key, sizeof key) && key[0];
    if (withHead) {
      Out(HeadLine(h, head, true));
      // The head is already shown as text, so the hex starts after it; the base keeps offsets
      // relative to the record's start.
      HexLines(record.data() + sizeof head, record.size() - sizeof head, sizeof head, "    ");
    } else {
      Out(Format("  record %lu", i));
      HexLines(record.data(), record.size(), 0, "    ");
    }
  }
}

void DumpRows(XQFHANDLE* h, const XqfItems& items, bool values) {
  XqfRows rows;
  // The row size given here must match the row type read in the loop, so `values` decides both.
  if (!XqfOpenRowsAt(h, items, values ? sizeof(xqf::ValueRow) : sizeof(xqf::TableRow), &rows)) {
    Out("  (no table)");
    return;
  }
  Out(Format("  %lu rows", rows.count));
  for (DWORD i = 0; i < rows.count; ++i) {
    xqf::ValueRow v{};
    xqf::TableRow t{};
    bool ok = values ? XqfReadValueRow(h, rows, i, &v) : XqfReadTableRow(h, rows, i, &t);
    if (!ok) continue;
    std::string line = "  ";
    line += values ? v.name : t.name;
    line += " = ";
    line += Quoted(values ? v.value : t.value);
    Out(line);
  }
}

}  // namespace

void DumpSectionFile(XQFHANDLE* h, const std::string& name) {
  Out(Format("%s: %lu bytes", name.c_str(), XqfFileSize(h)));
  XqfSectionWalk walk = XqfSections(h);
  DWORD at = 0;
  char sectionName[33];
  while (XqfNextSection(h, &walk, &at, sectionName)) {
    xqf::Section header{};
    XqfItems items;
    XqfReadSection(h, at, &header);
    XqfOpenItemsAt(h, at, &items);
    const char* kinds[] = {"", "strings", "records", "table", "values", "range"};
    // A kind above kKindRange becomes 0, which keeps the index inside `kinds`, prints an empty
    // kind name and ends in the default case as plain records. The order of `kinds` must follow
    // the kind constants.
    uint32_t kind = header.reserved[0] <= xqf::kKindRange ? header.reserved[0] : 0;
    Out(Format("[%s] %s, %lu items", sectionName, kinds[kind], items.count));
    switch (kind) {
      case xqf::kKindStrings:
        DumpStrings(h, items);
        break;
      case xqf::kKindTable:
        DumpRows(h, items, false);
        break;
      case xqf::kKindValues:
        DumpRows(h, items, true);
        break;
      case xqf::kKindRange: {
        int32_t lo = 0, hi = 0, def = 0;
        if (XqfReadRange(h, at + xqf::kRangeOffset, &lo, &hi, &def)) {
          xqf::RangeRecord record{};
          XqfReadBytes(h, at + xqf::kRangeOffset, sizeof record, &record);
          int32_t edit[3];
          std::memcpy(edit, record.editField, sizeof edit);
          Out(Format("  min=%d max=%d default=%d (bytes 24-35: %d %d %d)", lo, hi, def, edit[0], edit[1], edit[2]));
        } else {
          Out("  (no range record)");
        }
        // A range section has items too, listed even when its range record cannot be read.
        DumpStrings(h, items);
        break;
      }
      default:
        DumpRecords(h, items, header.reserved[1]);
        break;
    }
  }
}

void DumpMacroFile(XQFHANDLE* h, const std::string& name) {
  Out(Format("%s: %lu bytes (macro file)", name.c_str(), XqfFileSize(h)));
  // Macro files have their own section header, so the walk is given its size.
  XqfSectionWalk walk = XqfSections(h, sizeof(xqf::MacroSection));
  DWORD at = 0;
  char sectionName[33];
  while (XqfNextSection(h, &walk, &at, sectionName)) {
    XqfItems items;
    XqfOpenMacroItemsAt(h, at, &items);
    Out(Format("[%s] %lu entries", sectionName, items.count));
    // Sections are told apart by name here: these two hold strings and table rows, and the others
    // are read as macro entries with lines.
    if (XqfNameEquals(sectionName, "Version")) {
      DumpStrings(h, items);
      continue;
    }
    if (XqfNameEquals(sectionName, "PJL_Encryption")) {
      DumpRows(h, items, false);
      continue;
    }
    for (DWORD i = 0; i < items.count; ++i) {
      xqf::MacroEntry entry{};
      if (!XqfReadMacroEntry(h, XqfItemAt(h, items, i), &entry)) continue;
      Out(Format("  entry %s (%u lines)", entry.name, entry.lineCount));
      XqfLineWalk lines = XqfMacroLines(h, entry);
      xqf::MacroLine line{};
      while (XqfNextMacroLine(h, &lines, &line)) {
        char text[512] = "";
        XqfReadMacroText(h, line, text, sizeof text);
        std::string shown = "    ";
        shown += line.name;
        shown += " ";
        shown += Quoted(text);
        Out(shown);
      }
    }
  }
}

void DumpConstraintFile(XQFHANDLE* h, const std::string& name) {
  Out(Format("%s: %lu bytes (constraint database)", name.c_str(), XqfFileSize(h)));
  xqf::CstHeader header{};
  if (XqfRead(h, &header, sizeof header, 0) != sizeof header) {
    Out("  (no header)");
    return;
  }
  // The fields are raw file bytes and may lack a terminator, so the last byte is overwritten
  // before they are used as C strings.
  header.versionKey[sizeof header.versionKey - 1] = '\0';
  header.versionText[sizeof header.versionText - 1] = '\0';
  Out(Format("  version %s = %s", header.versionKey, Quoted(header.versionText).c_str()));
  Out(Format("  rules %d, conditions %d, tokens %d, actions %d", header.ruleCount, header.conditionCount,
             header.tokenCount, header.actionCount));
}
