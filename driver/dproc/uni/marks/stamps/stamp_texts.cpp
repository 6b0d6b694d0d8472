/*
 * Keeps the texts of the header and footer, date format and date/time/page dialogs, and finds one
 * by its key. LoadStampTexts fills the tables from the data file; before that every text is empty.
 * A lookup walks the rows up to the one whose first id is 0, so each table must keep that end row.
 */
#include "dproc/uni/marks/stamps/stamp_texts.h"

#include <cstring>

#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_dialog_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// A row that has a text but no control. Its mark must not be 0, or the lookup would take the row
// for the end of the table.
#define CODE_ONLY(key) {{kDispCodeOnly}, L"", key}

// Nine rows for the dialog and its controls, then eleven texts reached only by key, then the end
// row.
DISPSTRTBL g_DispHeaderFooterEdit[21] = {
    {{185}, L"", "Dlg_HeaderFooterEdit"},
    {{IDC_HFE_GROUP}, L"", "HFE_DevSetting"},
    {{IDC_HFE_NUMBER_GROUP}, L"", "HFE_DistributionNumber"},
    {{IDC_HFE_PRINT_HEADER}, L"", "HFE_PrintHeader"},
    {{IDC_HFE_PRINT_FOOTER}, L"", "HFE_PrintFooter"},
    {{IDC_HFE_START_LABEL}, L"", "HFE_StartNumber"},
    {{IDC_HFE_NUMBER_EDIT}, L"", "HFE_DistributionNumEdit"},
    {{IDC_HFE_PAGES_LABEL}, L"", "HFE_PagetoPrint"},
    {{IDC_HFE_COLOR_LABEL}, L"", "HFE_TextColor"},
    CODE_ONLY("HFE_Detail_PrintItem"),
    CODE_ONLY("HFE_Detail_Header"),
    CODE_ONLY("HFE_Detail_Footer"),
    CODE_ONLY("HFE_Detail_String"),
    CODE_ONLY("HFE_Detail_DateTime"),
    CODE_ONLY("HFE_Detail_SerialNum"),
    CODE_ONLY("HFE_Detail_JobNum"),
    CODE_ONLY("HFE_Detail_UserName"),
    CODE_ONLY("HFE_Detail_ON"),
    CODE_ONLY("HFE_Detail_OFF"),
    CODE_ONLY("HFE_Detail_Unknown"),
    {{0}, L"", ""},
};

DISPSTRTBL g_DispDateTimeFormat[5] = {
    {{2083}, L"", "Dlg_DateTimeFormat"},
    {{IDC_DTF_DATE_LABEL}, L"", "DateFormat"},
    {{IDC_DTF_TIME_ON}, L"", "TimeFormat"},
    {{IDC_DTF_PREVIEW_LABEL}, L"", "DateTimePreview"},
    {{0}, L"", ""},
};

// The first row names two dialogs because one table serves both forms that DateTimePageDialogId
// chooses between.
DISPSTRTBL g_DispDateTimePageEdit[16] = {
    {{2055, 191}, L"", "Dlg_DateTimePageEdit"},
    {{IDC_DPE_DATE}, L"", "DPE_DateTime"},
    {{IDC_DPE_FORMAT_LABEL}, L"", "DPE_DateTimeFormat"},
    {{IDC_DPE_FORMAT_EDIT}, L"", "DPE_DateTimeEdit"},
    {{IDC_DPE_DATE_PAGES_LABEL}, L"", "DPE_DateTimePagetoPrint"},
    {{IDC_DPE_DATE_COLOR_LABEL}, L"", "DPE_DateTimeColor"},
    {{IDC_DPE_DATE_POS_LABEL}, L"", "DPE_DateTimePosition"},
    {{IDC_DPE_PAGE}, L"", "DPE_PageNumber"},
    {{IDC_DPE_START_PAGE_LABEL}, L"", "DPE_PageNumStartPage"},
    {{IDC_DPE_START_PAGE_RANGE}, L"", "DPE_PageNumStartPageRange"},
    {{IDC_DPE_START_NUM_LABEL}, L"", "DPE_PageNumStartNum"},
    {{IDC_DPE_START_NUM_RANGE}, L"", "DPE_PageNumStartNumRange"},
    {{IDC_DPE_COVER}, L"", "DPE_PageNumPrintCover"},
    {{IDC_DPE_NUM_COLOR_LABEL}, L"", "DPE_PageNumColor"},
    {{IDC_DPE_NUM_POS_LABEL}, L"", "DPE_PageNumPosition"},
    {{0}, L"", ""},
};

// Each table is paired with the section its first row's key also names.
void LoadStampTexts(XQFHANDLE* file) {
  const DISPTABLESECTION sections[] = {
      {"Dlg_HeaderFooterEdit", g_DispHeaderFooterEdit},
      {"Dlg_DateTimeFormat", g_DispDateTimeFormat},
      {"Dlg_DateTimePageEdit", g_DispDateTimePageEdit},
  };
  ReadTextSections(file, sections);
}

const WCHAR* StampTextOfKey(const DISPSTRTBL* table, const char* key) {
  // A null table or a null key skips the loop and falls through to the empty text.
  for (const DISPSTRTBL* row = table; row != nullptr && key != nullptr && row->ids[0] != 0; ++row) {
    // The bound is the size of the key field, so the compare does not run past it. The first match
    // wins, and the caller gets the table's own text, not a copy.
    if (std::strncmp(row->key, key, sizeof row->key) == 0) return row->text;
  }
  // An empty string instead of null lets the caller use the result directly, but a missing key
  // then looks the same as a text not yet filled.
  return L"";
}

// Every value other than 2, 0 and negatives included, gives the type 1 dialog.
int DateTimePageDialogId(int dateTimePageDlgType) {
  return dateTimePageDlgType == 2 ? IDD_DATE_TIME_PAGE_EDIT : IDD_DATE_TIME_PAGE_EDIT_TYPE1;
}
