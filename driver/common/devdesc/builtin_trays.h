// The built-in tray table: the trays every library knows, with their bin
// values and the keywords under which each tray appears in the seven tray
// purpose lists. "ALL_InTray" of the device data may change a row's bin value
// and command for the life of the process.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/xqf/xqf_reader.h"

inline constexpr size_t kTrayPurposeCount = 7;

struct BUILTINTRAY {
  char keyword[32];
  int16_t bin;
  char command[128];
  char purpose[kTrayPurposeCount][32];  // FCoverTray ... PerPageListPaperSrc; empty where none
};

// 11 trays and the end row.
extern BUILTINTRAY g_BuiltinTrays[12];

// The purpose list names, in the column order of BUILTINTRAY::purpose.
extern const char* const kTrayPurposeSections[kTrayPurposeCount];

// Applies the section "ALL_InTray" to the built-in table.
void ApplyAllInTray(XQFHANDLE* h);
