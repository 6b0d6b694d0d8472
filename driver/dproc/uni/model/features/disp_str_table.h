// Display-string tables: for each page or dialog, rows that tie control ids to
// a display text and the key of that text in the device data file.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kDispCodeOnly = -1;  // a text for the code, not for a control
inline constexpr size_t kDispTextChars = 48;

#pragma pack(push, 1)
struct DISPSTRTBL {
  int32_t ids[15];  // controls showing the text; 0 ends them; a first id of 0 ends the table
  WCHAR text[48];
  char key[32];
};
#pragma pack(pop)

static_assert(sizeof(DISPSTRTBL) == 188);
static_assert(offsetof(DISPSTRTBL, text) == 60);
static_assert(offsetof(DISPSTRTBL, key) == 156);

// The common table of every document page: the view button's six texts, the
// preset bar and the sheet buttons.
extern DISPSTRTBL g_DispProperty0[17];

// The section name of the common table.
inline constexpr const char kDispProperty0Section[] = "Property_0";

// Applies a table to a dialog: row 0 is the caption.
extern "C" BOOL WINAPI ReplaceDlgDispString(HWND dialog, const DISPSTRTBL* table);
// Applies the common page table: row 0 is the view button's text, rows 1 to 5
// (the other views) are left to the preview pane.
extern "C" BOOL WINAPI ReplaceDlgDispStringCmnItem(HWND dialog, const DISPSTRTBL* table);
// One text of the device data file beside `module`, for the plug-in's page titles.
extern "C" BOOL WINAPI SetDispStringSingle(HINSTANCE module, const char* section, const char* key, WCHAR* dst,
                                           int capacity);
