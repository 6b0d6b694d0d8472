/*
 * Pairs the controls of a dialog with the names their texts go by. LoadCustomPaperTexts reads the
 * section listed in kCustomPaperTables from the model's data file into that table.
 */
#include "dproc/uni/printer/custompaper/custom_paper_texts.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"

// The header declares this array without a size, so the row with id 0 marks its end.
DISPSTRTBL g_DispCustomPaper[] = {
    {{IDD_CUSTOM_PAPER_SETTING}, L"", "Dlg_CustomPaper"},
    {{1546}, L"", "CustomPaperList"},
    {{1549}, L"", "Paper_Add"},
    {{1550}, L"", "Paper_Del"},
    {{1551}, L"", "Paper_Setting"},
    {{1552}, L"", "Paper_Name"},
    {{1554}, L"", "Paper_Width"},
    {{1558}, L"", "Paper_Length"},
    {{1409}, L"", "Paper_Unit"},
    {{1240}, L"", "Paper_MM"},
    {{1241}, L"", "Paper_Inch"},
    {{0}, L"", ""},
};

namespace {
const DISPTABLESECTION kCustomPaperTables[] = {{"Dlg_CustomPaper", g_DispCustomPaper}};
}  // namespace

void LoadCustomPaperTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kCustomPaperTables); }
