// Readers that fill the static tables from sections of the device data file.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/disptables/disp_str_section.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/model/features/msg_str_block.h"
#include "common/features/colour_lists.h"
#include "common/features/option_item.h"
#include "common/xqf/xqf_reader.h"

// Slot n of a locked message block from the item whose key's first number is n.
BOOL ReadMsgStrSection(XQFHANDLE* h, const char* section, MSGSTRBLOCK* block);

// Display names of the options the section lists; the table keeps all its rows.
BOOL ReadOptionDispStrings(XQFHANDLE* h, const char* section, void* table, size_t rowSize);

// Keeps only the options the section lists, in the file's order, with their
// names. 0 when the section is missing or no memory (the table unchanged).
BOOL ReadOptionListSection(XQFHANDLE* h, const char* section, void* table, size_t rowSize);

// Minimum and maximum of a numeric range section; 0 (outputs untouched) when absent.
BOOL ReadRangeSection(XQFHANDLE* h, const char* section, int32_t* minimum, int32_t* maximum);
