#include "dproc/uni/pages/quality/quality_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispProperty6[20] = {
    {{105, 2531}, L"", "Prop_Quality"},
    {{IDC_QUA_COLOR_GROUP}, L"", "ColorMode"},
    {{IDC_QUA_COLOR}, L"", "ColorMode_Color"},
    {{IDC_QUA_GRAYSCALE}, L"", "ColorMode_Grayscale"},
    {{IDC_QUA_SELECT_COLOR_LABEL}, L"", "SelectColor"},
    {{IDC_QUA_TWO_COLORS_LABEL}, L"", "TwoColors"},
    {{IDC_QUA_COLOR_ADJUST}, L"", "ColorAdjustment"},
    {{IDC_QUA_MATCHING_LABEL}, L"", "ColorMatching"},
    {{IDC_QUA_MATCHING_SETTING}, L"", "ColorMatchingSetting"},
    {{IDC_QUA_RESOLUTION_LABEL}, L"", "Resolution"},
    {{IDC_QUA_PATTERN_LABEL}, L"", "Pattern"},
    {{IDC_QUA_COMPRESSION_LABEL}, L"", "ImageCompression"},
    {{IDC_QUA_GLOSSY}, L"", "GlossyMode"},
    {{IDC_QUA_SEPARATION}, L"", "ColorSeparation"},
    {{IDC_QUA_TONER_SAVE}, L"", "TonerSave"},
    {{IDC_QUA_POINT4}, L"", "Point4Character"},
    {{IDC_QUA_BARCODE}, L"", "DiminBarcode"},
    {{IDC_QUA_EDGE}, L"", "EdgeType"},
    {{IDC_QUA_FONT_SETTING}, L"", "FontSetting"},
    {{0}, L"", ""},
};

void LoadQualityPageTexts(XQFHANDLE* file) {
  const DISPTABLESECTION sections[] = {{"Property_6", g_DispProperty6}};
  ReadTextSections(file, sections);
}
