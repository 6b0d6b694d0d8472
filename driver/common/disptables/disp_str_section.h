// Filling display-string tables from the sections of the device data file.
#pragma once

#include <windows.h>

#include "common/disptables/disp_str_table.h"
#include "common/xqf/xqf_reader.h"

// Texts of a display table, by key; 0 when the section is missing.
BOOL ReadDispStrSection(XQFHANDLE* h, const char* section, DISPSTRTBL* table);

// One display-text section and the table it fills.
struct DISPTABLESECTION {
  const char* section;
  DISPSTRTBL* table;
};

inline void ReadTexts(XQFHANDLE* file, const char* section, DISPSTRTBL* table) {
  if (table != nullptr) {
    ReadDispStrSection(file, section, table);
  }
}

template <size_t N>
void ReadTextSections(XQFHANDLE* file, const DISPTABLESECTION (&sections)[N]) {
  for (const DISPTABLESECTION& s : sections) ReadTexts(file, s.section, s.table);
}
