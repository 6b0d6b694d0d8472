/*
 * Keeps the texts of the tray setting dialogs in a table whose rows start with empty text and are
 * told apart by key. LoadMediaTypeTexts hands that table and the common property table to the
 * section reader in one pass. MediaColumnTitle then looks in the dialog table alone, so a heading
 * asked for before a load has given its row a text comes out as the caller's built-in one.
 */
#include "ddproc/uni/mediatype/texts/media_type_texts.h"

#include <cstring>
#include <cwchar>

#include "common/disptables/disp_str_section.h"

// Row 0 names the dialog by its first template; the labels stand on all
// three templates where each has them.
DISPSTRTBL g_DispPaperSourceTraySetting[] = {
    {{155}, L"", "Dlg_PaperSourceTraySetting"},
    {{1845}, L"", "MediaTypeSet_Group"},
    {{1859}, L"", "MediaTypeSet_Size"},
    {{1861}, L"", "MediaTypeSet_Orient"},
    {{1005}, L"", "MediaTypeSet_Type"},
    {{1084}, L"", "MediaTypeSet_Weight"},
    {{1089}, L"", "MediaTypeSet_Color"},
    {{1097}, L"", "MediaTypeSet_Hole"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Tray"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Size"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Orient"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Type"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Weight"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Color"},
    {{kDispCodeOnly}, L"", "MediaTypeList_Hole"},
    {{0}, L"", ""},
};

namespace {
const DISPTABLESECTION kMediaTypeTables[] = {
    {kDispProperty0Section, g_DispProperty0},
    {"Dlg_PaperSourceTraySetting", g_DispPaperSourceTraySetting},
};
}  // namespace

void LoadMediaTypeTexts(XQFHANDLE* file) { ReadTextSections(file, kMediaTypeTables); }

std::wstring MediaColumnTitle(const char* key, const wchar_t* builtIn) {
  for (const DISPSTRTBL* row = g_DispPaperSourceTraySetting; row->ids[0] != 0; ++row) {
    // Comparing at most the field's size keeps a key that fills its field without a terminator
    // from being read past its end.
    if (row->ids[0] != kDispCodeOnly || std::strncmp(row->key, key, sizeof row->key) != 0) continue;
    if (row->text[0] != L'\0') return std::wstring(row->text, wcsnlen(row->text, kDispTextChars));
    // The first row with the key decides: when its text is empty the built-in heading is used and
    // no later row is tried.
    break;
  }
  return builtIn;
}
