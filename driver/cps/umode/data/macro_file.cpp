#include "cps/umode/data/macro_file.h"

#include <cstring>
#include <new>

#include "cps/umode/data/data_path.h"
#include "common/xqf/xqf_walk.h"
#include "cps/umode/data/data_completeness.h"
#include "cps/umode/data/optional_sections.h"
#include "cps/umode/data/render_data_status.h"

namespace {

template <typename Line>
void ReadLines(XQFHANDLE* file, const xqf::MacroEntry& record, Line*& lines) {
  // The stored count decides how many lines the entry has, never more than
  // the file has room for; a chain that ends early leaves the rest empty,
  // which ends the list there.
  XqfLineWalk walk = XqfMacroLines(file, record);
  lines = new (std::nothrow) Line[walk.left + 1]();
  if (lines == nullptr) return;
  xqf::MacroLine line{};
  for (DWORD i = 0; XqfNextMacroLine(file, &walk, &line); ++i) {
    std::memcpy(lines[i].name, line.name, sizeof lines[i].name - 1);
    // A text size of 0 or a text outside the file leaves the text empty.
    XqfReadMacroText(file, line, lines[i].text, sizeof lines[i].text);
  }
}

template <typename Entry>
Entry* ReadSection(XQFHANDLE* file, const char* name) {
  XqfItems items;
  const DWORD at = FindMacroSection(file, name);
  if (at == 0 || !XqfOpenMacroItemsAt(file, at, &items) || items.count > kMaxMacroEntries) return nullptr;
  auto* entries = new (std::nothrow) Entry[items.count + 1]();
  if (entries == nullptr) return nullptr;
  for (DWORD i = 0; i < items.count; ++i) {
    xqf::MacroEntry record{};
    // An entry with an empty name ends the table, and so does one that
    // cannot be read: nothing behind it is loaded.
    if (!XqfReadMacroEntry(file, XqfItemAt(file, items, i), &record) || record.name[0] == '\0') break;
    std::memcpy(entries[i].name, record.name, sizeof entries[i].name - 1);
    ReadLines(file, record, entries[i].lines);
  }
  return entries;
}

template <typename Entry>
void FreeSection(Entry*& entries) {
  if (entries == nullptr) return;
  for (Entry* e = entries; e->name[0] != '\0'; ++e) delete[] e->lines;
  delete[] entries;
  entries = nullptr;
}

constexpr WCHAR kMacroFile[] = L"ZEPLOR_M.XQF";

// Every macro file of the model holds these whole; a job needs them all:
// the PJL job header and end of job, and the page and feature set-up
// commands every job's settings write.
const char* const kJobMacroSections[] = {"PJL_StartCommand", "PJL_EndCommand", "BeginPage", "Macro"};

void CheckMacroFile(XQFHANDLE* file) {
  DataFinding finding;
  for (const char* name : kJobMacroSections) {
    if (!CheckMacroSectionWhole(file, name, &finding)) {
      NoteRenderDataFault(kMacroFile, finding.section.c_str(), finding.what.c_str(), ERROR_FILE_CORRUPT);
      return;
    }
  }
  // The encryption selection may be missing (a job that sends no secret
  // prints without it), never damaged.
  NoteMissingOptionalSections(kMacroFile, file, true);
  if (FindMacroSection(file, "PJL_Encryption") != 0 && !CheckMacroTableWhole(file, "PJL_Encryption", &finding))
    NoteRenderDataFault(kMacroFile, finding.section.c_str(), finding.what.c_str(), ERROR_FILE_CORRUPT);
}

MACRO_FILE g_tables;
bool g_loaded = false;

}  // namespace

DWORD FindMacroSection(XQFHANDLE* file, const char* name) { return XqfFindMacroSection(file, name); }

void ReadMacroTables(XQFHANDLE* file, MACRO_FILE* tables) {
  tables->beginPage = ReadSection<MACRO_ENTRY>(file, "BeginPage");
  tables->namedMacros = ReadSection<MACRO_SHORT_ENTRY>(file, "Macro");
  tables->pjlStart = ReadSection<MACRO_ENTRY>(file, "PJL_StartCommand");
  tables->pjlEnd = ReadSection<MACRO_ENTRY>(file, "PJL_EndCommand");
  ReadPJLEncryption(file, tables);
}

void ReadPJLEncryption(XQFHANDLE* file, MACRO_FILE* tables) {
  XqfItems items;
  XqfRows rows;
  const DWORD at = FindMacroSection(file, "PJL_Encryption");
  if (at == 0 || !XqfOpenMacroItemsAt(file, at, &items) || !XqfOpenRowsAt(file, items, sizeof(xqf::TableRow), &rows)) {
    return;
  }
  for (DWORD i = 0; i < rows.count; ++i) {
    xqf::TableRow row{};
    if (!XqfReadTableRow(file, rows, i, &row)) continue;
    if (XqfNameEquals(row.name, "EncKeyID")) tables->pjlKeyId = XqfParseInt(row.value);
    if (XqfNameEquals(row.name, "ModelID")) tables->pjlModelId = XqfParseInt(row.value);
  }
}

void FreeMacroTables(MACRO_FILE* tables) {
  FreeSection(tables->pjlStart);
  FreeSection(tables->pjlEnd);
  FreeSection(tables->beginPage);
  FreeSection(tables->namedMacros);
  *tables = MACRO_FILE{};
}

void LoadMacroFile(HMODULE module) {
  if (g_loaded) return;
  g_loaded = true;
  WCHAR path[MAX_PATH * 2];
  if (!BuildRenderDataPath(module, kMacroFile, path, ARRAYSIZE(path))) {
    NoteRenderDataFault(kMacroFile, nullptr, L"the file's path cannot be built", ERROR_PATH_NOT_FOUND);
    return;
  }
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) {
    // Every table stays absent, and no job is made without them.
    NoteRenderDataFault(kMacroFile, nullptr, L"the file is missing or cannot be read", ERROR_FILE_NOT_FOUND);
    return;
  }
  CheckMacroFile(file);
  ReadMacroTables(file, &g_tables);
  XqfClose(file);
}

void FreeMacroFile() { FreeMacroTables(&g_tables); }

const MACRO_ENTRY* BeginPageTable() { return g_tables.beginPage; }
const MACRO_SHORT_ENTRY* NamedMacroTable() { return g_tables.namedMacros; }
const MACRO_ENTRY* PjlStartCommandTable() { return g_tables.pjlStart; }
const MACRO_ENTRY* PjlEndCommandTable() { return g_tables.pjlEnd; }
int PjlKeyId() { return g_tables.pjlKeyId; }
int PjlModelId() { return g_tables.pjlModelId; }
