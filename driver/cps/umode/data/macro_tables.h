// The macro templates of ZEPLOR_M.XQF as the rendering plug-in keeps them
// from attach to detach: one table per section, read-only while jobs render.
#pragma once

#include <cstddef>

inline constexpr size_t kMacroNameBytes = 32;        // 31 characters and a zero
inline constexpr size_t kMacroLineTextBytes = 512;   // "BeginPage", "PJL_*"
inline constexpr size_t kNamedMacroTextBytes = 256;  // "Macro"

struct MACRO_LINE {
  char name[kMacroNameBytes];
  char text[kMacroLineTextBytes];
};
static_assert(sizeof(MACRO_LINE) == 544);

struct MACRO_SHORT_LINE {
  char name[kMacroNameBytes];
  char text[kNamedMacroTextBytes];
};
static_assert(sizeof(MACRO_SHORT_LINE) == 288);

// A table ends at the entry with an empty name, a line list at the line with
// an empty name and text. An entry whose lines could not be kept has none.
struct MACRO_ENTRY {
  char name[kMacroNameBytes];
  MACRO_LINE* lines;
};

struct MACRO_SHORT_ENTRY {
  char name[kMacroNameBytes];
  MACRO_SHORT_LINE* lines;
};

// The tables; null while absent, which every reader treats as empty.
const MACRO_ENTRY* BeginPageTable();
const MACRO_SHORT_ENTRY* NamedMacroTable();
const MACRO_ENTRY* PjlStartCommandTable();
const MACRO_ENTRY* PjlEndCommandTable();

// The PJL encryption selection of the macro file (1 and 0 until read).
int PjlKeyId();
int PjlModelId();
