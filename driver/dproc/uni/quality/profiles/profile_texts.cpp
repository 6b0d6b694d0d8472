/*
 * Holds the wording of the profile management dialogs in one writable table, keyed by section
 * entry name. Loading passes the table to the section reader together with the device file, and
 * lookups by key then read the same table. A lookup made before loading gets the compiled wording.
 */
#include "dproc/uni/quality/profiles/profile_texts.h"

#include <cstring>
#include <cwchar>

#include "dproc/uni/model/attach/load_helpers.h"
#include "common/resid/control_ids.h"

// The kDispCodeOnly rows belong to no control; code fetches them by key. The row with id 0 and an
// empty key ends the table.
DISPSTRTBL g_DispDlgManageProfile[18] = {
    {{126, 2524}, L"Color Profile Management", "Dlg_ManageProfile"},
    {{IDC_PROF_AVAILABLE_CAPTION}, L"", "Prof_Available"},
    {{IDC_PROF_ADD_SELECTED}, L"", "Prof_Add"},
    {{IDC_PROF_ADD_ALL}, L"", "Prof_AddAll"},
    {{IDC_PROF_REMOVE}, L"", "Prof_Remove"},
    {{IDC_PROF_DRIVER_CAPTION}, L"", "Prof_DrvList"},
    {{IDC_PROF_NEW}, L"", "Prof_New"},
    {{IDC_PROF_EDIT_GROUP}, L"", "Prof_Edit"},
    {{IDC_PROF_FILE_LABEL}, L"", "Prof_FileName"},
    {{IDC_PROF_PROFILE_LABEL}, L"", "Prof_ProfName"},
    {{IDC_PROF_LOCATION_LABEL}, L"", "Prof_Location"},
    {{kDispCodeOnly}, L"RGB Color", "Prof_RGBColor"},
    {{kDispCodeOnly}, L"Simulation", "Prof_Simulation"},
    {{kDispCodeOnly}, L"Destination", "Prof_Destination"},
    {{kDispCodeOnly}, L"File Name", "Prof_FileNameList"},
    {{kDispCodeOnly}, L"Profile Name", "Prof_ProfNameList"},
    {{kDispCodeOnly}, L"Location", "Prof_LocationList"},
    {{0}, L"", ""},
};

void LoadProfileManagementTexts(XQFHANDLE* file) {
  const DISPTABLESECTION sections[] = {{"Dlg_ManageProfile", g_DispDlgManageProfile}};
  ReadTextSections(file, sections);
}

std::wstring ProfileManagementText(const char* key) {
  for (const DISPSTRTBL& row : g_DispDlgManageProfile) {
    // Both the key comparison and the text length are bounded, so neither runs past its field. The
    // whole key must match: "Prof_FileName" does not find "Prof_FileNameList".
    if (std::strncmp(row.key, key, sizeof row.key) == 0) return std::wstring(row.text, wcsnlen(row.text, 48));
  }
  // An unknown key gives an empty string.
  return {};
}
