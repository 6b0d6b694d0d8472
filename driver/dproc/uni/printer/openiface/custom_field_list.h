// The user's middle-server entries (CUSTOMFIELDBLOCK in OEMDEV) as the field
// list a login sends: every value deciphered and written as the device reads
// it. The list and its texts live in global memory; freeing wipes them.
#pragma once

#include <windows.h>

#include "common/contracts/dxlk_records.h"

struct CUSTOMFIELDBLOCK;

// Null when memory runs out.
DXLKFIELDLIST* BuildCustomFieldList(HANDLE printer, const CUSTOMFIELDBLOCK* block);
void FreeCustomFieldList(DXLKFIELDLIST* list);

// A zeroed copy of `text` in global memory with room for two more bytes; null
// for null or without memory.
char* DupGlobalString(const char* text);

// The login value of a date entry from its kind and seven parts (year,
// month, day, hour, minute, zone hours, zone minutes).
void FormatDateValue(int kind, const int (&parts)[7], bool zoneHoursNegativeText, char* out, size_t size);
