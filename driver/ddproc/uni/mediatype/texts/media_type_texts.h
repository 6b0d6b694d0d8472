// The texts of the Media Type Setting dialogs: the device library's own
// display tables, filled from its data file with the device description,
// and handed to the user-interface library's appliers when a dialog opens.
#pragma once

#include <string>

#include "common/disptables/disp_str_table.h"
#include "common/xqf/xqf_reader.h"

// Caption, group box, labels and the tray list's column headings.
extern DISPSTRTBL g_DispPaperSourceTraySetting[];

// Reads the common table and the dialogs' table from the data file.
void LoadMediaTypeTexts(XQFHANDLE* file);

// A column heading of the tray list: the table's code-only row of that key
// (exact key, not empty), else `builtIn`.
std::wstring MediaColumnTitle(const char* key, const wchar_t* builtIn);
