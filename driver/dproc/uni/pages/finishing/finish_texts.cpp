/*
 * Ties the controls of the Finish page and its two dialogs to text keys and fills the texts from
 * the device data file. LoadFinishTexts has to run before a window opens, because the page and the
 * dialogs hand these tables to ReplaceDlgDispString as they initialise.
 */
#include "dproc/uni/pages/finishing/finish_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// The first row carries the page's own number, 110, and the zero row closes the table. The size
// counts both: 19 texts and the end row make 20. An added row needs the new size here and in the
// header.
DISPSTRTBL g_DispProperty12[20] = {
    {{110}, L"", "Prop_Finisher"},
    {{IDC_FINISH_STAPLE}, L"", "Staple"},
    {{IDC_FINISH_PUNCH}, L"", "HolePunch"},
    {{IDC_FINISH_FOLDING}, L"", "Folding"},
    {{IDC_FINISH_CENTER_STAPLE}, L"", "CenterStaple"},
    {{IDC_FINISH_CENTER_ERASE}, L"", "CenterErase"},
    {{IDC_FINISH_TRIM}, L"", "Trim"},
    {{IDC_FINISH_PILE_MODE}, L"", "PileMode"},
    {{IDC_FINISH_TANDEM}, L"", "Tandem"},
    {{IDC_FINISH_OUTPUT_TRAY_LABEL}, L"", "OutputTray"},
    {{IDC_FINISH_OUTPUT_ORDER_LABEL}, L"", "OutputOrder"},
    {{IDC_FINISH_DIVIDE}, L"", "DivideOutput"},
    {{IDC_FINISH_DIVIDE_LABEL}, L"", "DivideFinish"},
    {{IDC_FINISH_DIVIDE_UNIT}, L"", "DivideFinishUnit"},
    {{IDC_FINISH_PAPER_ARRANGEMENT_LABEL}, L"", "PaperArrangement"},
    {{IDC_FINISH_PERFECT_BINDING}, L"", "PerfectBinding"},
    {{IDC_FINISH_PERFECT_BINDING_SETTING}, L"", "SetPerfectBinding"},
    {{IDC_FINISH_TAB_IMAGE_SHIFT}, L"", "TABImageShift"},
    {{IDC_FINISH_TAB_IMAGE_SHIFT_SETTING}, L"", "SetTABImageShift"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispPerfectBinding[11] = {
    {{2308}, L"", "Dlg_PerfectBinding"},
    {{IDC_PB_MODE_GROUP}, L"", "PB_ModeSetting"},
    {{IDC_PB_COVER_MODE_LABEL}, L"", "PBCoverMode"},
    {{IDC_PB_COVER_TRAY_LABEL}, L"", "PBCoverTray"},
    {{IDC_PB_COVER_DUPLEX}, L"", "PBCoverDuplex"},
    {{IDC_PB_COVER_TRIMMING}, L"", "PBCoverTriming"},
    {{IDC_PB_BACK_GROUP}, L"", "PB_BackCover"},
    {{IDC_PB_SPINE_LABEL}, L"", "PBSpinWidth"},
    {{IDC_WIDTH_UNIT_GROUP}, L"", "PB_Unit"},
    {{IDC_WIDTH_INCH}, L"", "PB_Inch"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispTabImageShift[6] = {
    {{2322}, L"", "Dlg_TABImageShift"},
    {{IDC_TABSHIFT_GROUP}, L"", "TABImageShift_Setting"},
    {{IDC_TABSHIFT_LABEL}, L"", "TABImageShift_Width"},
    {{IDC_WIDTH_UNIT_GROUP}, L"", "TABImageShift_Unit"},
    {{IDC_WIDTH_INCH}, L"", "TABImageShift_Inch"},
    {{0}, L"", ""},
};

// Each table is read from its own section, so a key such as TABImageShift belongs to the section
// of its table.
void LoadFinishTexts(XQFHANDLE* file) {
  ReadTexts(file, "Property_12", g_DispProperty12);
  ReadTexts(file, "Dlg_PerfectBinding", g_DispPerfectBinding);
  ReadTexts(file, "Dlg_TABImageShift", g_DispTabImageShift);
}
