// The colour-setting command table of ZEPLOR_D.XQF ("ColorSettingCommand"):
// entries named by a colour setting, each mapping entry names of the PJL
// header or the page set-up to the line to write for that setting.
#pragma once

#include <cstddef>

struct COLOR_SETTING_ROW {
  char key[32];
  char value[32];
};
static_assert(sizeof(COLOR_SETTING_ROW) == 64);

// A table ends at the entry with an empty name, an entry's rows at the row
// with an empty key.
struct COLOR_SETTING_ENTRY {
  char name[32];
  COLOR_SETTING_ROW* rows;
};

// The table; null while absent.
const COLOR_SETTING_ENTRY* ColorSettingTable();
