// Display-string tables: for each page or dialog, rows that tie control ids to
// a display text and the key of that text in the device data file. Both
// libraries keep tables of this layout, and the device library hands its
// own to the user-interface library's appliers, so the layout is fixed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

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

// The common table of every page and dialog: the view button's six texts,
// the preset bar, and the OK, Cancel, Default and Help buttons. Each library
// keeps its own, filled from its data file.
extern DISPSTRTBL g_DispProperty0[17];

// The section name of the common table.
inline constexpr const char kDispProperty0Section[] = "Property_0";

// The text of the row whose key is `key` (compared exactly, case and all),
// read within its field; empty when no row of the table has that key.
std::wstring DispKeyText(const DISPSTRTBL* table, const char* key);
// The same, the key compared without regard to case.
std::wstring DispKeyTextAnyCase(const DISPSTRTBL* table, const char* key);
