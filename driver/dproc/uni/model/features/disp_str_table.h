// Display-string tables: for each page or dialog, rows that tie control ids to
// a display text and the key of that text in the device data file.
#pragma once

#include <windows.h>

#include "common/disptables/disp_str_table.h"

// Applies a table to a dialog: row 0 is the caption.
extern "C" BOOL WINAPI ReplaceDlgDispString(HWND dialog, const DISPSTRTBL* table);
// Applies the common page table: row 0 is the view button's text, rows 1 to 5
// (the other views) are left to the preview pane.
extern "C" BOOL WINAPI ReplaceDlgDispStringCmnItem(HWND dialog, const DISPSTRTBL* table);
// One text of the device data file beside `module`, for the plug-in's page titles.
extern "C" BOOL WINAPI SetDispStringSingle(HINSTANCE module, const char* section, const char* key, WCHAR* dst,
                                           int capacity);
