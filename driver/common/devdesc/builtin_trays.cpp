/*
 * Holds the process-wide tray table and the two operations on it. ApplyAllInTray overwrites bins
 * and commands with device data, and GetTrayBinForPurpose turns a list name into a column, then
 * searches that column for a keyword. A lookup's answer thus depends on whether device data was
 * applied before it. Nothing here locks the table.
 */
#include "common/devdesc/builtin_trays.h"

#include <windows.h>

#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/devdesc/devdesc_records.h"
#include "common/features/xqf_items.h"

const char* const kTrayPurposeSections[kTrayPurposeCount] = {
    "FCoverTray", "BCoverTray", "SeparatePageTray", "OHPIntTray", "PIFrontCover", "PIBackCover", "PerPageListPaperSrc"};

// Loops stop at the empty keyword, so the end row must stay last. "OHPIntTray" with "OHPInt_LCT"
// selects column 3, matches the InTrayLCT row and gives 1000 unless device data changed it.
BUILTINTRAY g_BuiltinTrays[12] = {
    {"InTrayAuto", 7, "", {"", "", "", "", "", "", ""}},
    {"SAMEASBODY", 32767, "", {"FCover_Auto", "BCover_Auto", "SPage_Auto", "", "", "", "PPSTraySameAsBody"}},
    {"InTray1", 257, "", {"FCover_Tray1", "BCover_Tray1", "SPage_Tray1", "OHPInt_Tray1", "", "", "PPSTray1"}},
    {"InTray2", 258, "", {"FCover_Tray2", "BCover_Tray2", "SPage_Tray2", "OHPInt_Tray2", "", "", "PPSTray2"}},
    {"InTray3", 259, "", {"FCover_Tray3", "BCover_Tray3", "SPage_Tray3", "OHPInt_Tray3", "", "", "PPSTray3"}},
    {"InTray4", 260, "", {"FCover_Tray4", "BCover_Tray4", "SPage_Tray4", "OHPInt_Tray4", "", "", "PPSTray4"}},
    {"InTray5", 261, "", {"FCover_Tray5", "BCover_Tray5", "SPage_Tray5", "OHPInt_Tray5", "", "", "PPSTray5"}},
    {"InTrayManual", 4, "", {"FCover_Manual", "BCover_Manual", "SPage_Manual", "OHPInt_Manual", "", "", "PPSMANUAL"}},
    {"PITray1", 1001, "", {"", "", "", "", "PIFTray1", "PIBTray1", "PPSPITray1"}},
    {"PITray2", 1002, "", {"", "", "", "", "PIFTray2", "PIBTray2", "PPSPITray2"}},
    {"InTrayLCT", 1000, "", {"FCover_LCT", "BCover_LCT", "", "OHPInt_LCT", "", "", "PPSLCT"}},
    {"", 0, "", {"", "", "", "", "", "", ""}},
};

void ApplyAllInTray(XQFHANDLE* h) {
  XqfItems list{};
  if (!XqfOpenItems(h, "ALL_InTray", &list)) return;
  for (DWORD i = 0; i < list.count; ++i) {
    const DWORD at = XqfItemAt(h, list, i);
    xqf::Record156 rec{};
    // An item that cannot be read is skipped, and the rest still apply.
    if (at == 0 || !XqfReadBytes(h, at, sizeof rec, &rec)) continue;
    char key[128];
    if (!ReadItemKey(h, rec.head.key, key, sizeof key)) continue;
    for (BUILTINTRAY* t = g_BuiltinTrays; t->keyword[0] != '\0'; ++t) {
      if (!XqfNameEquals(t->keyword, key)) continue;
      t->bin = static_cast<int16_t>(rec.head.nextOrValue);
      std::memcpy(t->command, rec.command, sizeof t->command);
      // The record's command may fill all 128 bytes without a terminator, so the last byte is
      // given up for one.
      t->command[sizeof t->command - 1] = '\0';
      break;
    }
  }
}

BOOL GetTrayBinForPurpose(const char* purposeSection, const char* purposeKeyword, int32_t* bin) {
  if (purposeSection == nullptr || purposeKeyword == nullptr) return FALSE;
  // The column count is no valid index, so it serves as the mark for "not found".
  size_t column = kTrayPurposeCount;
  for (size_t c = 0; c < kTrayPurposeCount; ++c) {
    if (XqfNameEquals(kTrayPurposeSections[c], purposeSection)) column = c;
  }
  if (column == kTrayPurposeCount) return FALSE;
  for (const BUILTINTRAY* t = g_BuiltinTrays; t->keyword[0] != '\0'; ++t) {
    // The test for an empty cell keeps an empty purposeKeyword from matching a tray that is not in
    // this list.
    if (t->purpose[column][0] != '\0' && XqfNameEquals(t->purpose[column], purposeKeyword)) {
      if (bin != nullptr) *bin = t->bin;
      return TRUE;
    }
  }
  return FALSE;
}
