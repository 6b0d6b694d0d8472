// Section chains of both header forms, with a bound on their length so a
// damaged chain that loops ends the walk.
#include <algorithm>
#include <cstring>
#include <new>

#include "common/xqf/xqf_handle.h"
#include "common/xqf/xqf_walk.h"

DWORD XqfStepBound(XQFHANDLE* h, DWORD unit) {
  DWORD bound = XqfFileSize(h) / unit + 1;
  return bound > (1u << 20) ? (1u << 20) : bound;
}

XqfSectionWalk XqfSections(XQFHANDLE* h, DWORD headerSize) {
  XqfSectionWalk walk;
  xqf::FileHeader header{};
  if (XqfRead(h, &header, sizeof header, 0) == sizeof header) {
    walk.end = header.sectionEnd;  // a file shorter than its header has end offset 0
  }
  walk.next = xqf::kFirstSection;
  walk.headerSize = headerSize;
  walk.left = XqfStepBound(h, headerSize);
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

void LowerName(const char* name, std::array<char, 33>* out) {
  size_t n = 0;
  for (; n < 32 && name[n] != '\0'; ++n) {
    const char c = name[n];
    (*out)[n] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  std::fill(out->begin() + static_cast<std::ptrdiff_t>(n), out->end(), '\0');
}

bool NameLess(const XqfSectionIndex::Entry& a, const XqfSectionIndex::Entry& b) {
  return std::strcmp(a.name.data(), b.name.data()) < 0;
}

// One walk of the chain: every name with the answer the walk gives for it,
// the first header of that name.
void BuildIndex(XQFHANDLE* h, DWORD headerSize, XqfSectionIndex* index) {
  index->built = true;
  try {
    XqfSectionWalk walk = XqfSections(h, headerSize);
    DWORD at = 0;
    char stored[33];
    std::vector<XqfSectionIndex::Entry> all;
    while (XqfNextSection(h, &walk, &at, stored)) {
      XqfSectionIndex::Entry e;
      LowerName(stored, &e.name);
      e.at = at < walk.end ? at : 0;
      all.push_back(e);
    }
    std::stable_sort(all.begin(), all.end(), NameLess);
    // Of equal names the first in chain order stays.
    auto same = [](const XqfSectionIndex::Entry& a, const XqfSectionIndex::Entry& b) { return a.name == b.name; };
    all.erase(std::unique(all.begin(), all.end(), same), all.end());
    all.shrink_to_fit();
    index->sorted = std::move(all);
    index->usable = true;
  } catch (const std::bad_alloc&) {
    index->sorted.clear();
    index->usable = false;
  }
}

DWORD WalkFor(XQFHANDLE* h, const char* name, DWORD headerSize) {
  XqfSectionWalk walk = XqfSections(h, headerSize);
  DWORD at = 0;
  char stored[33];
  while (XqfNextSection(h, &walk, &at, stored)) {
    if (XqfNameEquals(stored, name)) return at < walk.end ? at : 0;
  }
  return 0;
}

DWORD FindIn(XQFHANDLE* h, const char* name, DWORD headerSize, XqfSectionIndex* index) {
  if (!h || !name) return 0;
  if (!index->built) BuildIndex(h, headerSize, index);
  if (!index->usable) return WalkFor(h, name, headerSize);
  if (std::strlen(name) > 32) return 0;  // longer than any stored name
  XqfSectionIndex::Entry key;
  LowerName(name, &key.name);
  auto it = std::lower_bound(index->sorted.begin(), index->sorted.end(), key, NameLess);
  return it != index->sorted.end() && it->name == key.name ? it->at : 0;
}

}  // namespace

DWORD XqfFindSection(XQFHANDLE* h, const char* name) {
  return h ? FindIn(h, name, sizeof(xqf::Section), &h->sections) : 0;
}

DWORD XqfFindMacroSection(XQFHANDLE* h, const char* name) {
  return h ? FindIn(h, name, sizeof(xqf::MacroSection), &h->macroSections) : 0;
}
