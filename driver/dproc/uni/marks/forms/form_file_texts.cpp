/*
 * Holds the display tables of the three overlay form dialogs and loads them from the model's file.
 * Rows pair control or template ids with the key of their text and start with an empty text;
 * LoadFormFileTexts has to run before a dialog takes its texts from them.
 */
#include "dproc/uni/marks/forms/form_file_texts.h"

#include "common/resid/dialog_ids.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// Rows with id 0 close each table. The array sizes are repeated in the header, so a new row means
// changing both.
DISPSTRTBL g_DispCreateOvlForm[2] = {
    {{IDC_FORM_NAME_LABEL}, L"", "OvlForm_FormNameLabel"},
    {{0}, L"", ""},
};

// The caption rows name the two templates of each dialog.
DISPSTRTBL g_DispOverlayInfo[13] = {
    {{119, 195}, L"", "Dlg_OverlayInfo"},
    {{IDC_OVI_SELECT_GROUP}, L"", "OvlInfo_SelectForm"},
    {{IDC_OVI_IMPORT}, L"", "OvlInfo_Import"},
    {{IDC_OVI_DELETE}, L"", "OvlInfo_Delete"},
    {{IDC_OVI_INFO_LABEL}, L"", "OvlInfo_Information"},
    {{IDC_OVI_PRINT_GROUP}, L"", "OvlInfo_PrintSetting"},
    {{IDC_OVI_PAGES_LABEL}, L"", "OvlInfo_Pages"},
    {{IDC_OVI_PLACEMENT_LABEL}, L"", "OvlInfo_Placement"},
    {{IDC_OVI_MANAGE}, L"", "OvlInfo_Manage"},
    {{IDC_OVI_DOWNLOAD}, L"", "OvlInfo_Download"},
    {{IDC_WO_DEFAULT}, L"", "OvlInfo_Default"},
    {{0}, L"", ""},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispManageOvlForm[13] = {
    {{127, 194}, L"", "Dlg_ManageOvlForm"},
    {{IDC_OFM_AVAILABLE_LABEL}, L"", "OvlForm_Available"},
    {{IDC_OFM_DRIVER_LABEL}, L"", "OvlForm_DrvList"},
    {{IDC_OFM_ADD}, L"", "OvlForm_Add"},
    {{IDC_OFM_ADD_ALL}, L"", "OvlForm_AddAll"},
    {{IDC_OFM_REMOVE}, L"", "OvlForm_Remove"},
    {{IDC_OFM_NEW}, L"", "OvlForm_New"},
    {{IDC_OFM_EDIT_GROUP}, L"", "OvlForm_Edit"},
    {{IDC_OFM_FILE_LABEL}, L"", "OvlForm_FileName"},
    {{IDC_OFM_FORM_LABEL}, L"", "OvlForm_FormName"},
    {{IDC_OFM_LOCATION_LABEL}, L"", "OvlForm_Location"},
    {{0}, L"", ""},
    {{0}, L"", ""},
};

// The section names must match the model's file; each one goes with its own table.
void LoadFormFileTexts(XQFHANDLE* file) {
  ReadTexts(file, "Dlg_CreateOvlForm", g_DispCreateOvlForm);
  ReadTexts(file, "Dlg_OverlayInfo", g_DispOverlayInfo);
  ReadTexts(file, "Dlg_ManageOvlForm", g_DispManageOvlForm);
}

// Either id works with g_DispOverlayInfo, whose first row carries both templates.
int OverlayInfoDialogId(bool overlayDlgTypeOn) {
  return overlayDlgTypeOn ? IDD_OVERLAY_INFO_SOFT : IDD_OVERLAY_INFO_PRINTER;
}
