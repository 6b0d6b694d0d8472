/*
 * Holds the display texts of the Other page and fills them from the Property_Other section of the
 * device data file; the row with id 0 ends the table.
 */
#include "dproc/uni/pages/other/other_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispPropertyOther[5] = {
    {{187}, L"", "Prop_Other"},
    {{IDC_OTHER_EXCEL_JOB_CTRL}, L"", "ExcelJobCtrl"},
    {{IDC_OTHER_EMAIL_NOTIFY}, L"", "EmailNotify"},
    {{IDC_OTHER_VERSION}, L"", "VersionInfo"},
    {{0}, L"", ""},
};

void LoadOtherPageTexts(XQFHANDLE* file) {
  const DISPTABLESECTION sections[] = {{"Property_Other", g_DispPropertyOther}};
  ReadTextSections(file, sections);
}
