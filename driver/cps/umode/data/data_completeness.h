// Strict checks that a data file holds whole what a job needs. The section
// readers stay lenient (a missing or damaged part leaves a table absent);
// these checks decide whether a job may be made from what they read.
#pragma once

#include <string>

#include "common/xqf/xqf_reader.h"

// One finding: the section concerned (empty for the file as a whole) and
// what is wrong with it, in words for the user.
struct DataFinding {
  std::string section;
  std::wstring what;
};

// The 52-byte section form (ZEPLOR_D.XQF): the section chain runs from the
// first header to the end offset without a loop or an unreadable header,
// every section's item offset table lies whole in the file with every entry
// inside it, each of `required` is present, and the end-marker section
// (kDataEndSection, the last one the model's file holds) is there whole,
// so the file was not cut. True when all hold; otherwise the first finding.
bool CheckDeviceDataWhole(XQFHANDLE* file, const char* const* required, size_t count, DataFinding* finding);

// The macro form (ZEPLOR_M.XQF), one section of entries: present, at most
// the format's 512 entries, and every entry, line record and line text
// (with its terminating zero byte) inside the file.
bool CheckMacroSectionWhole(XQFHANDLE* file, const char* name, DataFinding* finding);

// The macro form, one table section ("PJL_Encryption"): present, its head
// and every row inside the file.
bool CheckMacroTableWhole(XQFHANDLE* file, const char* name, DataFinding* finding);

// The section every device data file of the model ends with.
inline constexpr char kDataEndSection[] = "DataEnd";
