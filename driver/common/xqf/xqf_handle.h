// The open data file as the reader keeps it. Internal to the reader's
// sources; everyone else uses XQFHANDLE through xqf_reader.h.
#pragma once

#include <windows.h>

struct XQFHANDLE {
  HANDLE file = INVALID_HANDLE_VALUE;
  WCHAR path[260] = {};
  BYTE* buffer = nullptr;  // the whole file, or null: read through the handle
  DWORD size = 0;          // bytes in the buffer or, read-through, the file size
};
