// Reading ZEPLOR_M.XQF into the macro tables: the four template sections
// and the PJL encryption selection. Every count and offset is checked
// against the file; what cannot be read stays absent or empty.
#pragma once

#include <windows.h>

#include "cps/umode/data/macro_tables.h"
#include "common/xqf/xqf_reader.h"

// A section holds at most this many entries; a larger one is not loaded.
inline constexpr DWORD kMaxMacroEntries = 512;

// The PJL key id and model id before a macro file says otherwise.
inline constexpr int kDefaultPjlKeyId = 1;
inline constexpr int kDefaultPjlModelId = 0;

struct MACRO_FILE {
  MACRO_ENTRY* beginPage = nullptr;
  MACRO_SHORT_ENTRY* namedMacros = nullptr;
  MACRO_ENTRY* pjlStart = nullptr;
  MACRO_ENTRY* pjlEnd = nullptr;
  int pjlKeyId = kDefaultPjlKeyId;
  int pjlModelId = kDefaultPjlModelId;
};

// Offset of the 40-byte section header named `name` (any letter case), 0
// when the file has no such section.
DWORD FindMacroSection(XQFHANDLE* file, const char* name);

// Reads the four tables and then the PJL encryption selection into `tables`
// (which must hold no tables yet).
void ReadMacroTables(XQFHANDLE* file, MACRO_FILE* tables);

// Rows "EncKeyID" and "ModelID" of section "PJL_Encryption" (decimal text; a
// later row wins); without the section both keep their values.
void ReadPJLEncryption(XQFHANDLE* file, MACRO_FILE* tables);

// Frees the tables in the order "PJL_StartCommand", "PJL_EndCommand",
// "BeginPage", "Macro" and puts the defaults back.
void FreeMacroTables(MACRO_FILE* tables);

// The process's tables: read once from ZEPLOR_M.XQF at attach (beside
// `module`, see data_path.h), freed at detach.
void LoadMacroFile(HMODULE module);
void FreeMacroFile();
