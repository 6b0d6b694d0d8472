/*
 * Holds four tables that tie control ids to text keys, and fills their text column from a device
 * data file. LoadQualityPageTexts passes the tables to ReadTextSections, each paired with the name
 * of its section. The tables are writable globals shared with whoever shows the texts, so the load
 * has to come before a page or dialog reads them.
 */
#include "dproc/uni/pages/quality/quality_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// The first row lists two ids under one key, so a single text serves both. The size counts the
// closing row with id 0 and an empty key: 19 text rows plus 1 make 20, and a new row needs the
// size raised here and in the header.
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

DISPSTRTBL g_DispDlgIcm[11] = {
    {{129}, L"", "Dlg_ICM"},
    {{IDC_ICM_METHOD_GROUP}, L"", "ICM_Method"},
    {{IDC_ICM_HOST}, L"", "ICM_Host"},
    {{IDC_ICM_PRINTER}, L"", "ICM_Printer"},
    {{IDC_ICM_PRINTER_CALIB}, L"", "ICM_PrinterCalib"},
    {{IDC_ICM_INTENT_GROUP}, L"", "ICM_Intent"},
    {{IDC_ICM_PICTURES}, L"", "ICM_Pictures"},
    {{IDC_ICM_GRAPHICS}, L"", "ICM_Graphics"},
    {{IDC_ICM_PROOF}, L"", "ICM_Proof"},
    {{IDC_ICM_MATCH}, L"", "ICM_Match"},
    {{0}, L"", ""},
};

// Row order matters here: kFontNotUsedRow is 9, the index of the kDispCodeOnly row, so a row
// inserted above it has to move that constant too. That row belongs to no control and starts with
// a built-in text.
DISPSTRTBL g_DispDlgFontSetting[11] = {
    {{121}, L"", "Dlg_FontSetting"},
    {{IDC_FNT_DOWNLOAD_LABEL}, L"", "FontDownload"},
    {{IDC_FNT_SUBSTITUTE}, L"", "FontSubstitute"},
    {{IDC_FNT_TABLE_GROUP}, L"", "FontSubTable"},
    {{IDC_FNT_TT_CAPTION}, L"", "TrueTypeFontList"},
    {{IDC_FNT_PRN_CAPTION}, L"", "PrinterFontList"},
    {{IDC_FNT_EDIT_GROUP}, L"", "EditFontSubTable"},
    {{IDC_FNT_TT_LABEL}, L"", "TrueTypeFont"},
    {{IDC_FNT_PRN_LABEL}, L"", "PrinterFont"},
    {{kDispCodeOnly}, L"<Not use>", "PrinterFontNotUse"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispDlgColorAdjustT1[5] = {
    {{197}, L"", "Dlg_ColorAdjust_T1"},
    {{IDC_CAD_DENSITY_LABEL}, L"", "CA_Density"},
    {{IDC_CAD_BRIGHTNESS_LABEL}, L"", "CA_Brightness"},
    {{IDC_CAD_CONTRAST_LABEL}, L"", "CA_Contrast"},
    {{0}, L"", ""},
};

// Writes into the global tables and returns nothing, so a caller gets no report of texts that were
// not found.
void LoadQualityPageTexts(XQFHANDLE* file, bool colourAdjust) {
  const DISPTABLESECTION sections[] = {{"Property_6", g_DispProperty6},
                                       {"Dlg_ICM", g_DispDlgIcm},
                                       {"Dlg_FontSetting", g_DispDlgFontSetting}};
  ReadTextSections(file, sections);
  // Without the dialog its section is not asked for, and g_DispDlgColorAdjustT1 keeps its empty
  // texts.
  if (colourAdjust) {
    const DISPTABLESECTION adjust[] = {{"Dlg_ColorAdjust_T1", g_DispDlgColorAdjustT1}};
    ReadTextSections(file, adjust);
  }
}
