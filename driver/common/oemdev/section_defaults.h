// What the factory settings take from a section of the device data file: the
// default of a list section is its first item (its key is the default
// keyword, its value field the default value); the default of a numeric
// section is the default of its range record. An absent section gives false
// and the caller's field keeps its built-in value.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/xqf/xqf_reader.h"

// Offset of the item whose key equals `key` ignoring case (its place among
// the items in `position` when given); 0 when none.
DWORD FindItem(XQFHANDLE* h, const char* section, const char* key, DWORD* position = nullptr);

// Offset of the item whose key equals `key` ignoring case, else of the first
// item (also without a key); 0 when the section is absent or has no item.
DWORD FindItemOrFirst(XQFHANDLE* h, const char* section, const char* key);

bool ReadFirstItemValue(XQFHANDLE* h, const char* section, int32_t* value);
bool ReadRangeDefault(XQFHANDLE* h, const char* section, int32_t* value);
// The key of the first item, at most 30 characters (a 32-byte destination).
bool ReadDefaultKeyword(XQFHANDLE* h, const char* section, char (&keyword)[32]);

// Key of the item at `offset`, at most 31 characters; false when it has none.
bool ReadItemKeyAt(XQFHANDLE* h, DWORD offset, char (&key)[32]);
