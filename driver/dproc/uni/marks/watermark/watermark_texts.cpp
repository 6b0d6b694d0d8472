/*
 * Ties the controls of the watermark page and dialog to text keys and has the texts read from the
 * device data file. Both tables start with empty texts; LoadWatermarkTexts passes each to
 * ReadTexts with its own section name, so the same file must supply both.
 */
#include "dproc/uni/marks/watermark/watermark_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// Seven texts and a closing row with id 0 and an empty key. "Watermark" and "Overlay" are item
// keys here, not the sections of the same names.
DISPSTRTBL g_DispProperty4[8] = {
    {{104}, L"", "Prop_WatermarksForms"},
    {{IDC_WO_WATERMARK}, L"", "Watermark"},
    {{IDC_WO_WATERMARK_EDIT}, L"", "WM_AddEdit"},
    {{IDC_WO_CREATE_FORM}, L"", "Ovl_Create"},
    {{IDC_WO_OVERLAY}, L"", "Overlay"},
    {{IDC_WO_OVERLAY_INFO}, L"", "Ovl_Info"},
    {{IDC_WO_DEFAULT}, L"", "Default"},
    {{0}, L"", ""},
};

// 27 texts and the closing row. The length is repeated in the header, so a new row goes before the
// closing one and both lengths rise together.
DISPSTRTBL g_DispWatermark[28] = {
    {{111}, L"", "Dlg_Watermark"},
    {{IDC_WMD_CURRENT}, L"", "WM_Current"},
    {{IDC_WMD_NAME_LABEL}, L"", "WM_Name"},
    {{IDC_WMD_TEXT_LABEL}, L"", "WM_String"},
    {{IDC_WMD_ADD}, L"", "WM_Add"},
    {{IDC_WMD_DELETE}, L"", "WM_Delete"},
    {{IDC_WMD_POSITION}, L"", "WM_Position"},
    {{IDC_WMD_X_LABEL}, L"", "WM_Pos_X"},
    {{IDC_WMD_Y_LABEL}, L"", "WM_Pos_Y"},
    {{IDC_WMD_CENTER}, L"", "WM_Pos_Center"},
    {{IDC_WMD_ANGLE_LABEL}, L"", "WM_Angle"},
    {{IDC_WMD_ANGLE_UNIT}, L"", "WM_AngleDegree"},
    {{IDC_WMD_FONT_LABEL}, L"", "WM_Font"},
    {{IDC_WMD_STYLE_LABEL}, L"", "WM_Style"},
    {{IDC_WMD_COLOR_LABEL}, L"", "WM_Color"},
    {{IDC_WMD_SIZE_LABEL}, L"", "WM_Size"},
    {{IDC_WMD_SIZE_RANGE}, L"", "WM_SizePointRange"},
    {{IDC_WMD_FRAME_LABEL}, L"", "WM_Box"},
    {{IDC_WMD_DENSITY_LABEL}, L"", "WM_TextDensity"},
    {{IDC_WMD_LIGHT}, L"", "WM_DensityLight"},
    {{IDC_WMD_DARK}, L"", "WM_DensityThick"},
    {{IDC_WMD_SHARING}, L"", "WM_Sharing"},
    {{IDC_WMD_UP}, L"", "WM_Up"},
    {{IDC_WMD_DOWN}, L"", "WM_Down"},
    {{IDC_WMD_TRANSPARENT}, L"", "WM_Transparent"},
    {{IDC_WMD_FIRST_PAGE}, L"", "WM_FirstPage"},
    {{IDC_WMD_REPEAT}, L"", "WM_Repeat"},
    {{0}, L"", ""},
};

void LoadWatermarkTexts(XQFHANDLE* file) {
  ReadTexts(file, "Property_4", g_DispProperty4);
  ReadTexts(file, "Dlg_Watermark", g_DispWatermark);
}
