// Small steps of the device data load: each reads one section into one table
// and does nothing when the table is not there.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/model/features/section_readers.h"

// Display names of a static option table or of a device description list
// (null when the model has none); the row size comes from the row type.
template <typename Row>
void ReadOptionNames(XQFHANDLE* file, const char* section, Row* rows) {
  if (rows != nullptr) {
    ReadOptionDispStrings(file, section, rows, sizeof(Row));
  }
}

// One section of option names and the table it names: rows of `rowSize`
// bytes, or none (null) when the model has no such list.
struct OPTIONNAMESECTION {
  const char* section;
  void* rows;
  size_t rowSize;
};

template <size_t N>
void ReadOptionNameSections(XQFHANDLE* file, const OPTIONNAMESECTION (&sections)[N]) {
  for (const OPTIONNAMESECTION& s : sections) {
    if (s.rows != nullptr) {
      ReadOptionDispStrings(file, s.section, s.rows, s.rowSize);
    }
  }
}

template <typename Row, size_t N>
void ReadOptionList(XQFHANDLE* file, const char* section, Row (&table)[N]) {
  ReadOptionListSection(file, section, table, sizeof(Row));
}
