// Bounded walks over a data file for the section readers: every offset and
// count is checked against the file before use, and a chain that loops or
// leaves the file ends the walk. Use these rather than following offsets by
// hand.
#pragma once

#include "common/xqf/xqf_reader.h"

// The most steps a walk over records of `unit` bytes may take: a longer walk
// than the file has room for such records must revisit one (at most 2^20).
DWORD XqfStepBound(XQFHANDLE* h, DWORD unit);

// ---- Sections (both header forms) ----

struct XqfSectionWalk {
  DWORD end = 0;         // the file header's end offset of the section area
  DWORD next = 0;        // header to read next
  DWORD left = 0;        // steps before the walk counts as a loop
  DWORD headerSize = 0;  // 52 (sections) or 40 (macro file)
  bool first = true;
};

// Walks the headers from offset 8 by their next offsets; the first one is
// always read, later ones only below the end offset.
XqfSectionWalk XqfSections(XQFHANDLE* h, DWORD headerSize = sizeof(xqf::Section));
// Gives the next header's offset and its name (NUL-terminated, 32 bytes + 1).
BOOL XqfNextSection(XQFHANDLE* h, XqfSectionWalk* walk, DWORD* offset, char name[33]);

// ---- Items of a section ----

// A section's items: the offset table lies whole in the file (count is cut
// to the entries that do), firstItem is the section header's.
struct XqfItems {
  DWORD section = 0;
  DWORD count = 0;
  DWORD firstItem = 0;
  DWORD table = 0;
};

// By name (0 items when the section is absent: FALSE).
BOOL XqfOpenItems(XQFHANDLE* h, const char* section, XqfItems* out);
BOOL XqfOpenItemsAt(XQFHANDLE* h, DWORD sectionOffset, XqfItems* out);
// Offset of item i through the offset table; 0 when i is past the count or
// the offset lies outside the file.
DWORD XqfItemAt(XQFHANDLE* h, const XqfItems& items, DWORD i);
// Reads `n` bytes at `offset` only when all of them lie in the file.
BOOL XqfReadWhole(XQFHANDLE* h, DWORD offset, DWORD n, void* dst);
BOOL XqfReadItemHead(XQFHANDLE* h, DWORD offset, xqf::ItemHead* head);

// The item chain from the section's first item by each head's next field.
struct XqfChain {
  DWORD next = 0;
  DWORD left = 0;
};
XqfChain XqfChainStart(XQFHANDLE* h, const XqfItems& items);
BOOL XqfChainNext(XQFHANDLE* h, XqfChain* chain, DWORD* offset, xqf::ItemHead* head);

// ---- Table and value sections ----

struct XqfRows {
  DWORD rows = 0;
  DWORD count = 0;  // cut to the rows that lie whole in the file
  DWORD rowSize = 0;
};
// rowSize: sizeof(xqf::TableRow) or sizeof(xqf::ValueRow).
BOOL XqfOpenRows(XQFHANDLE* h, const char* section, DWORD rowSize, XqfRows* out);
BOOL XqfOpenRowsAt(XQFHANDLE* h, const XqfItems& items, DWORD rowSize, XqfRows* out);
// Row i with its name and value terminated within their fields.
BOOL XqfReadTableRow(XQFHANDLE* h, const XqfRows& rows, DWORD i, xqf::TableRow* row);
BOOL XqfReadValueRow(XQFHANDLE* h, const XqfRows& rows, DWORD i, xqf::ValueRow* row);
// The value of the last 64-byte row named `name` (ignoring case); FALSE
// when there is none or it does not fit `capacity` bytes.
BOOL XqfFindTableValue(XQFHANDLE* h, const char* section, const char* name, char* dst, size_t capacity);
// The same for 288-byte value rows.
BOOL XqfFindValueRowValue(XQFHANDLE* h, const char* section, const char* name, char* dst, size_t capacity);

// ---- Macro file form ----

DWORD XqfFindMacroSection(XQFHANDLE* h, const char* name);
// The 8-byte item list behind a 40-byte header; firstItem from the header.
BOOL XqfOpenMacroItemsAt(XQFHANDLE* h, DWORD sectionOffset, XqfItems* out);
// The 40-byte entry record, its name terminated.
BOOL XqfReadMacroEntry(XQFHANDLE* h, DWORD offset, xqf::MacroEntry* entry);

// The lines of an entry: at most its line count, along the chain.
struct XqfLineWalk {
  DWORD next = 0;
  DWORD left = 0;
};
XqfLineWalk XqfMacroLines(XQFHANDLE* h, const xqf::MacroEntry& entry);
BOOL XqfNextMacroLine(XQFHANDLE* h, XqfLineWalk* walk, xqf::MacroLine* line);
// The line's text: textSize − 1 bytes, cut to capacity − 1, terminated.
BOOL XqfReadMacroText(XQFHANDLE* h, const xqf::MacroLine& line, char* dst, size_t capacity);
