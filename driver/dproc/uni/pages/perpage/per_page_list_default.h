// Gives a per-page list that was never saved the default name of its print
// type and the default tab-paper values, so every print type has a named
// list with usable tab paper.
#pragma once

#include <cstdint>

#include "dproc/uni/pages/perpage/inter_sheet_list.h"
#include "common/features/option_item.h"

// With the library's "PerPageSetting" names and tab-paper defaults.
// 1 when the defaults were written; 0 when the list already has a name
// (nothing changes).
int32_t SetPerPageListDefault(INTERSHEETLIST* entry, int32_t printType);

// The same with the names table (ended by an empty keyword) and block given.
int32_t SetPerPageListDefaultFrom(INTERSHEETLIST* entry, int32_t printType, const OPTIONITEM144* names,
                                  const int32_t (&tabPaper)[9]);
