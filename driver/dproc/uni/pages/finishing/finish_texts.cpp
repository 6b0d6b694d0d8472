#include "dproc/uni/pages/finishing/finish_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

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

void LoadFinishTexts(XQFHANDLE* file) { ReadTexts(file, "Property_12", g_DispProperty12); }
