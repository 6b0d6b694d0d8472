// The preset dialogs' display texts: row 0 is the caption, the other rows
// name the controls that show their text. Both texts of the Setting List
// button name control 1914; the "show" text comes last, so the button
// shows it when the dialog opens with the list hidden. Text-only rows are
// the column heads of the setting list.
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispSaveEasySet[] = {
    {{IDD_SAVE_EASY_SET}, L"", "Dlg_SaveEasySet"},
    {{1900}, L"", "SaveEasy_Name"},
    {{1905}, L"", "SaveEasy_Comment"},
    {{1902}, L"", "SaveEasy_Icon"},
    {{1904}, L"", "SaveEasy_Sharing"},
    {{0}, L"", ""},
};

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

namespace {
const DISPTABLESECTION kPresetDialogTables[] = {
    {"Dlg_SaveEasySet", g_DispSaveEasySet},
    {"Dlg_EditEasySet", g_DispEditEasySet},
    {"Dlg_EasySetOpt", g_DispEasySetOpt},
};
}  // namespace

void LoadPresetDialogTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kPresetDialogTables); }
