// Section chains of both header forms, with a bound on their length so a
// damaged chain that loops ends the walk.
#include <cstring>

#include "common/xqf/xqf_walk.h"

namespace {

// A longer walk than the file has room for headers must revisit one.
DWORD StepBound(XQFHANDLE* h, DWORD unit) {
  DWORD bound = XqfFileSize(h) / unit + 1;
  return bound > (1u << 20) ? (1u << 20) : bound;
}

}  // namespace

XqfSectionWalk XqfSections(XQFHANDLE* h, DWORD headerSize) {
  XqfSectionWalk walk;
  xqf::FileHeader header{};
  if (XqfRead(h, &header, sizeof header, 0) == sizeof header) {
    walk.end = header.sectionEnd;  // a file shorter than its header has end offset 0
  }
  walk.next = xqf::kFirstSection;
  walk.headerSize = headerSize;
  walk.left = StepBound(h, headerSize);
  return walk;
}

BOOL XqfNextSection(XQFHANDLE* h, XqfSectionWalk* walk, DWORD* offset, char name[33]) {
  if (!walk || walk->left == 0 || walk->headerSize < 32) return FALSE;
  if (!walk->first && walk->next >= walk->end) return FALSE;
  BYTE header[sizeof(xqf::Section)];
  if (walk->headerSize > sizeof header || !XqfReadWhole(h, walk->next, walk->headerSize, header)) return FALSE;
  --walk->left;
  walk->first = false;
  if (offset) *offset = walk->next;
  if (name) {
    std::memcpy(name, header, 32);
    name[32] = '\0';
  }
  std::memcpy(&walk->next, header + walk->headerSize - 4, 4);  // the next field ends both forms
  return TRUE;
}

namespace {

DWORD FindIn(XQFHANDLE* h, const char* name, DWORD headerSize) {
  if (!h || !name) return 0;
  XqfSectionWalk walk = XqfSections(h, headerSize);
  DWORD at = 0;
  char stored[33];
  while (XqfNextSection(h, &walk, &at, stored)) {
    if (XqfNameEquals(stored, name)) return at < walk.end ? at : 0;
  }
  return 0;
}

}  // namespace

DWORD XqfFindSection(XQFHANDLE* h, const char* name) { return FindIn(h, name, sizeof(xqf::Section)); }

DWORD XqfFindMacroSection(XQFHANDLE* h, const char* name) { return FindIn(h, name, sizeof(xqf::MacroSection)); }
