/*
 * Holds, for each copy-protect, distribution number and numbering dialog, a table tying its
 * controls to the keys of their texts, and fills them in one pass. Every table has the same shape:
 * the first row carries the dialog's id with the section's own name as key, the rows after it
 * carry control ids or the code-only mark, and a row with id 0 ends it. The texts stay empty until
 * LoadStampNumberTexts has run, so a dialog that takes them must open after the attach. The
 * extents are repeated in the header, so a new row means changing both places.
 */
#include "dproc/uni/marks/stamps/stamp_number_texts.h"

#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// The two title rows are found by position, kPrintItemsTitleRow as 1 and kCompositeMethodTitleRow
// as 2, so their order must stay in step with those constants. They are code-only because a tab's
// title belongs to no control id.
DISPSTRTBL g_DispDlgCopyProtect[4] = {
    {{IDD_COPY_PROTECT}, L"", "Dlg_CopyProtectEdit"},
    {{kDispCodeOnly}, L"", "CPE_PrintItem"},
    {{kDispCodeOnly}, L"", "CPE_CompositeMethod"},
    {{0}, L"", ""},
};

// Sixteen rows: the page, fourteen controls and the end row. A row put after the end row would not
// be reached by a walk that stops at id 0.
DISPSTRTBL g_DispDlgCopyProtectItems[16] = {
    {{IDD_COPY_PROTECT_ITEMS_PAGE}, L"", "Dlg_CopyProtectEdit"},
    {{IDC_CPE_ITEMS_GROUP}, L"", "CPE_Type"},
    {{IDC_CPE_STRING}, L"", "CPE_String"},
    {{IDC_CPE_DATETIME}, L"", "CPE_DateTime"},
    {{IDC_CPE_DATETIME_LABEL}, L"", "CPE_DateTimeFormat"},
    {{IDC_CPE_DATETIME_EDIT}, L"", "CPE_DateTimeEdit"},
    {{IDC_CPE_SERIAL}, L"", "CPE_SerialNumber"},
    {{IDC_CPE_DISTRIBUTION}, L"", "CPE_DistributionNumber"},
    {{IDC_CPE_START_LABEL}, L"", "CPE_StartNumber"},
    {{IDC_CPE_START_EDIT}, L"", "CPE_DistributionNumEdit"},
    {{IDC_CPE_JOB}, L"", "CPE_JobNumber"},
    {{IDC_CPE_TEXT_GROUP}, L"", "CPE_TextSetting"},
    {{IDC_CPE_SIZE_LABEL}, L"", "CPE_TextSize"},
    {{IDC_CPE_ANGLE_LABEL}, L"", "CPE_TextAngle"},
    {{IDC_STAMP_DEFAULT}, L"", "CPE_Printitem_Default"},
    {{0}, L"", ""},
};

// The reduced page's controls are a part of the full page's.
DISPSTRTBL g_DispDlgCopyProtectMethod[15] = {
    {{IDD_COPY_PROTECT_METHOD_PAGE}, L"", "Dlg_CopyProtectEdit"},
    {{IDC_CPE_METHOD_PATTERN}, L"", "CPE_CopyProtect"},
    {{IDC_CPE_METHOD_STAMP}, L"", "CPE_Stamp"},
    {{IDC_CPE_PATTERN_GROUP}, L"", "CPE_CopyProtectSetting"},
    {{IDC_CPE_EFFECT_LABEL}, L"", "CPE_CP_Effect"},
    {{IDC_CPE_CP_PLACE_LABEL}, L"", "CPE_CP_Placement"},
    {{IDC_CPE_BACK_LABEL}, L"", "CPE_CP_Pattern"},
    {{IDC_CPE_CP_COLOR_LABEL}, L"", "CPE_CP_Color"},
    {{IDC_CPE_CP_COLOR_SET}, L"", "CPE_CP_ColorSetting"},
    {{IDC_CPE_STAMP_GROUP}, L"", "CPE_StampSetting"},
    {{IDC_CPE_SS_PLACE_LABEL}, L"", "CPE_SS_Placement"},
    {{IDC_CPE_SS_COLOR_LABEL}, L"", "CPE_SS_Color"},
    {{IDC_CPE_SS_COLOR_SET}, L"", "CPE_SS_ColorSetting"},
    {{IDC_STAMP_DEFAULT}, L"", "CPE_Printitem_Default"},
    {{0}, L"", ""},
};

// The pattern label's id and key also stand in the method page's table. Each table keeps its own
// copy of the text, so both rows are needed for both windows to show it.
DISPSTRTBL g_DispDlgCopyProtectString[4] = {
    {{IDD_COPY_PROTECT_STRING}, L"", "Dlg_CopyProtectEdit"},
    {{IDC_CPE_BACK_LABEL}, L"", "CPE_CP_Pattern"},
    {{IDC_CPE_STRING_LABEL}, L"", "CPE_String"},
    {{0}, L"", ""},
};

// CPE_CP_Color is also a key of the method page's table, but this one is read from the section
// Dlg_CPE_CP_ColorSetting, so the two texts may differ in the data file.
DISPSTRTBL g_DispDlgPatternColour[9] = {
    {{IDD_COPY_PROTECT_PATTERN_COLOR}, L"", "Dlg_CPE_CP_ColorSetting"},
    {{IDC_CPC_COLOR_LABEL}, L"", "CPE_CP_Color"},
    {{IDC_CPC_DENSITY_LABEL}, L"", "CPE_CP_Density"},
    {{IDC_CPC_DENSITY_LIGHT}, L"", "CPE_CP_Density_Light"},
    {{IDC_CPC_DENSITY_DARK}, L"", "CPE_CP_Density_Dark"},
    {{IDC_CPC_CONTRAST_LABEL}, L"", "CPE_CP_Contrast"},
    {{IDC_CPC_CONTRAST_LOW}, L"", "CPE_CP_Contrast_Min"},
    {{IDC_CPC_CONTRAST_HIGH}, L"", "CPE_CP_Contrast_Max"},
    {{0}, L"", ""},
};

// The same layout as the pattern colour table without the three contrast rows, hence 6 rows
// instead of 9.
DISPSTRTBL g_DispDlgStampColour[6] = {
    {{IDD_COPY_PROTECT_STAMP_COLOR}, L"", "Dlg_CPE_SS_ColorSetting"},
    {{IDC_SSC_COLOR_LABEL}, L"", "CPE_SS_Color"},
    {{IDC_SSC_DENSITY_LABEL}, L"", "CPE_SS_Density"},
    {{IDC_SSC_DENSITY_LIGHT}, L"", "CPE_SS_Density_Light"},
    {{IDC_SSC_DENSITY_DARK}, L"", "CPE_SS_Density_Dark"},
    {{0}, L"", ""},
};

// These keys carry no dialog prefix, so only the section name keeps a key such as StartNumber
// apart from the same word elsewhere in the data file.
DISPSTRTBL g_DispDlgDistributionNumber[7] = {
    {{IDD_SHARE_NUMBER}, L"", "Dlg_DistributionNumEdit"},
    {{IDC_DNE_START_LABEL}, L"", "StartNumber"},
    {{IDC_DNE_RANGE}, L"", "StartNumberRange"},
    {{IDC_DNE_EIGHT_DIGITS}, L"", "StartNumber8DigitFix"},
    {{IDC_DNE_DIGITS_NEEDED}, L"", "StartNumberRequireDigit"},
    {{IDC_DNE_PREVIEW_LABEL}, L"", "StartNumberPreview"},
    {{0}, L"", ""},
};

// The range text must stay at index 4, which is kNumberingRangeRow: dialog 0, type 1, pages 2,
// start label 3, range 4. It is code-only because its text is a format that needs the two limits
// put in before it can be shown.
DISPSTRTBL g_DispDlgNumbering[8] = {
    {{IDD_NUMBERING}, L"", "Dlg_NumberingEdit"},
    {{IDC_NME_TYPE_LABEL}, L"", "NME_Type"},
    {{IDC_NME_PAGES_LABEL}, L"", "NME_PagetoPrint"},
    {{IDC_NME_START_LABEL}, L"", "NME_StartNumber"},
    {{kDispCodeOnly}, L"", "NME_StartNumberRange"},
    {{IDC_NME_COLOR_LABEL}, L"", "NME_Color"},
    {{IDC_NME_DENSITY_LABEL}, L"", "NME_Density"},
    {{0}, L"", ""},
};

// Four tables name the same section, since the tab host, its two pages and the string dialog share
// the texts of Dlg_CopyProtectEdit. A new table has to be added to this list as well, or its texts
// stay empty.
void LoadStampNumberTexts(const DEVICEDATAREAD& data) {
  const DISPTABLESECTION sections[] = {{"Dlg_CopyProtectEdit", g_DispDlgCopyProtect},
                                       {"Dlg_CopyProtectEdit", g_DispDlgCopyProtectItems},
                                       {"Dlg_CopyProtectEdit", g_DispDlgCopyProtectMethod},
                                       {"Dlg_CopyProtectEdit", g_DispDlgCopyProtectString},
                                       {"Dlg_CPE_CP_ColorSetting", g_DispDlgPatternColour},
                                       {"Dlg_CPE_SS_ColorSetting", g_DispDlgStampColour},
                                       {"Dlg_DistributionNumEdit", g_DispDlgDistributionNumber},
                                       {"Dlg_NumberingEdit", g_DispDlgNumbering}};
  ReadTextSections(data.file, sections);
}
