// The preset dialogs' display texts: row 0 is the caption, the other rows
// name the controls that show their text. Both texts of the Setting List
// button name control 1914; the "show" text comes last, so the button
// shows it when the dialog opens with the list hidden. Text-only rows are
// the column heads of the setting list.
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"

#include <cstring>

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "common/features/xqf_items.h"

// A row whose first id is 0 ends each table, and DispRowText stops its search there. New rows must
// go above it.
DISPSTRTBL g_DispSaveEasySet[] = {
    {{IDD_SAVE_EASY_SET}, L"", "Dlg_SaveEasySet"},
    {{1900}, L"", "SaveEasy_Name"},
    {{1905}, L"", "SaveEasy_Comment"},
    {{1902}, L"", "SaveEasy_Icon"},
    {{1904}, L"", "SaveEasy_Sharing"},
    {{0}, L"", ""},
};

// The kDispCodeOnly rows name no control, so code has to fetch their text by key. Both texts of
// button 1914 can be fetched by key as well, whichever of them the button shows.
DISPSTRTBL g_DispEditEasySet[] = {
    {{IDD_EDIT_EASY_SET}, L"", "Dlg_EditEasySet"},
    {{1917}, L"", "EditEasy_List"},
    {{1918}, L"", "EditEasy_Num"},
    {{1908}, L"", "EditEasy_Up"},
    {{1909}, L"", "EditEasy_Down"},
    {{1910}, L"", "EditEasy_Del"},
    {{1911}, L"", "EditEasy_Import"},
    {{1912}, L"", "EditEasy_Export"},
    {{1900}, L"", "EditEasy_Name"},
    {{1902}, L"", "EditEasy_Icon"},
    {{1904}, L"", "EditEasy_Sharing"},
    {{1905}, L"", "EditEasy_Comment"},
    {{1913}, L"", "EditEasy_Option"},
    {{1914}, L"", "EditEasy_HideSetting"},
    {{1914}, L"", "EditEasy_ShowSetting"},
    {{kDispCodeOnly}, L"", "EditEasy_Control"},
    {{kDispCodeOnly}, L"", "EditEasy_Value1"},
    {{kDispCodeOnly}, L"", "EditEasy_Value2"},
    {{0}, L"", ""},
};

// The dialog's Default button has no row here; its text comes from the common table that
// ApplyPresetDialogTexts puts in first.
DISPSTRTBL g_DispEasySetOpt[] = {
    {{IDD_EASY_SET_OPTION}, L"", "Dlg_EasySetOpt"},
    {{1919}, L"", "EasyOpt_CallItem"},
    {{1920}, L"", "EasyOpt_Paper"},
    {{1921}, L"", "EasyOpt_Copies"},
    {{1922}, L"", "EasyOpt_PaperTypeList"},
    {{1923}, L"", "EasyOpt_OverlayList"},
    {{1924}, L"", "EasyOpt_PerPageList"},
    {{1925}, L"", "EasyOpt_WMList"},
    {{1926}, L"", "EasyOpt_WMPub"},
    {{1928}, L"", "EasyOpt_ColorProfile"},
    {{1034}, L"", "EasyOpt_SelectAll"},
    {{0}, L"", ""},
};

// Import and export use the same template and the same control ids, so only the keys tell the two
// tables apart. A control added to the template needs a row in both.
DISPSTRTBL g_DispImportEasySet[] = {
    {{IDD_EASY_SET_FILE_PART}, L"", "Dlg_ImportEasySet"},
    {{1900}, L"", "ImportEasyFile_Name"},
    {{1905}, L"", "ImportEasyFile_Comment"},
    {{kDispCodeOnly}, L"", "ImportEasyFile_Filter"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispExportEasySet[] = {
    {{IDD_EASY_SET_FILE_PART}, L"", "Dlg_ExportEasySet"},
    {{1900}, L"", "ExportEasyFile_Name"},
    {{1905}, L"", "ExportEasyFile_Comment"},
    {{kDispCodeOnly}, L"", "ExportEasyFile_Filter"},
    {{0}, L"", ""},
};

namespace {
// Pairs each section name of the model's data with the table it fills. The name repeats the key of
// the table's row 0.
const DISPTABLESECTION kPresetDialogTables[] = {
    {"Dlg_SaveEasySet", g_DispSaveEasySet},     {"Dlg_EditEasySet", g_DispEditEasySet},
    {"Dlg_EasySetOpt", g_DispEasySetOpt},       {"Dlg_ImportEasySet", g_DispImportEasySet},
    {"Dlg_ExportEasySet", g_DispExportEasySet},
};

// The filters keep their whole text here; the table rows hold only its
// first characters.
WCHAR g_importFilter[kEasySetFilterChars + 1];
// One character more than the limit, for the terminator: 261 + 1 = 262. As globals both buffers
// start out empty, and they stay so when the data has no such key.
WCHAR g_exportFilter[kEasySetFilterChars + 1];

// `dst` must have room for kEasySetFilterChars + 1 characters. Without a file or the section it is
// left as it was. The walk doesn't stop at a match, so of two items with the same key the later
// one is read last, over the earlier.
void ReadWholeText(XQFHANDLE* file, const char* section, const char* key, WCHAR* dst) {
  XqfItems list{};
  if (file == nullptr || !XqfOpenItems(file, section, &list)) return;
  ForEachChainItem(file, list, [&](const xqf::ItemHead& head) {
    char itemKey[128];
    if (ReadItemKey(file, head.key, itemKey, sizeof itemKey) && XqfNameEquals(itemKey, key)) {
      ReadItemText(file, head.textW, dst, kEasySetFilterChars + 1);
    }
  });
}
}  // namespace

void LoadPresetDialogTexts(const DEVICEDATAREAD& data) {
  ReadTextSections(data.file, kPresetDialogTables);
  ReadWholeText(data.file, "Dlg_ImportEasySet", "ImportEasyFile_Filter", g_importFilter);
  ReadWholeText(data.file, "Dlg_ExportEasySet", "ExportEasyFile_Filter", g_exportFilter);
}

// Every mode other than 1 gives the export text.
const WCHAR* EasySetFileFilter(int mode) { return mode == 1 ? g_importFilter : g_exportFilter; }

// The file dialog takes its title from row 0 of this table, so the caption must stay first.
const DISPSTRTBL* EasySetFileTexts(int mode) { return mode == 1 ? g_DispImportEasySet : g_DispExportEasySet; }

void ApplyPresetDialogTexts(HWND dialog, const DISPSTRTBL* table) {
  // The same common table also goes into the file dialog's part, so a change to it shows there
  // too.
  ReplaceDlgDispStringCmnItem(dialog, g_DispProperty0);
  ReplaceDlgDispString(dialog, table);
}

const WCHAR* DispRowText(const DISPSTRTBL* table, const char* key) {
  // kDispCodeOnly must not be 0, or the search would end at the first text-only row.
  for (const DISPSTRTBL* row = table; row != nullptr && row->ids[0] != 0; ++row) {
    // The first row with the key decides: if its text is empty the answer is null, with no look at
    // later rows. At most sizeof row->key characters are compared, so keys must differ within that
    // length.
    if (strncmp(row->key, key, sizeof row->key) == 0) return row->text[0] != L'\0' ? row->text : nullptr;
  }
  return nullptr;
}
