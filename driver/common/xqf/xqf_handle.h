// The open data file as the reader keeps it. Internal to the reader's
// sources; everyone else uses XQFHANDLE through xqf_reader.h.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

// The sections of one header form by name, made by one walk of the chain the
// first time a section of that form is looked up: later look-ups search it
// instead of walking the chain again.
struct XqfSectionIndex {
  struct Entry {
    std::array<char, 33> name;  // ASCII lower case, as names compare
    DWORD at;                   // the first header of that name (0: beyond the end offset)
  };
  bool built = false;
  bool usable = false;        // false when it could not be made: look-ups walk
  std::vector<Entry> sorted;  // by name, one entry per name
};

struct XQFHANDLE {
  HANDLE file = INVALID_HANDLE_VALUE;
  WCHAR path[260] = {};
  BYTE* buffer = nullptr;  // the whole file, or null: read through the handle
  DWORD size = 0;          // bytes in the buffer or, read-through, the file size
  XqfSectionIndex sections;       // 52-byte headers
  XqfSectionIndex macroSections;  // 40-byte headers
};
