/*
 * Holds the Cover Page's display texts and fills them from the "Property_3" section of a text
 * file.
 */
#include "dproc/uni/pages/cover/cover_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// Each row ties a control id to a key; the row with id 0 ends the table. A new text needs a larger
// bound as well.
DISPSTRTBL g_DispProperty3[10] = {
    {{112}, L"", "Prop_CoverPage"},
    {{IDC_COVER_FRONT}, L"", "FrontCover"},
    {{IDC_COVER_FRONT_TRAY_LABEL}, L"", "FCoverTray"},
    {{IDC_COVER_BACK}, L"", "BackCover"},
    {{IDC_COVER_BACK_TRAY_LABEL}, L"", "BCoverTray"},
    {{IDC_COVER_SEPARATOR}, L"", "SeparatePage"},
    {{IDC_COVER_SEPARATOR_TRAY_LABEL}, L"", "SeparatePageTray"},
    {{IDC_COVER_OHP}, L"", "OHP_Interleave"},
    {{IDC_COVER_OHP_TRAY_LABEL}, L"", "OHPIntTray"},
    {{0}, L"", ""},
};

void LoadCoverTexts(XQFHANDLE* file) {
  const DISPTABLESECTION sections[] = {{"Property_3", g_DispProperty3}};
  ReadTextSections(file, sections);
}
