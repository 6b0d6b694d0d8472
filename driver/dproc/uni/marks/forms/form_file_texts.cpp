#include "dproc/uni/marks/forms/form_file_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispCreateOvlForm[2] = {
    {{IDC_FORM_NAME_LABEL}, L"", "OvlForm_FormNameLabel"},
    {{0}, L"", ""},
};

void LoadFormFileTexts(XQFHANDLE* file) { ReadTexts(file, "Dlg_CreateOvlForm", g_DispCreateOvlForm); }
