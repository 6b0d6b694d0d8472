/*
 * Points the sheet's page-row hooks at the preset bar's two functions.
 */
#include "dproc/uni/presets/bar/bar_page_row.h"

#include "dproc/uni/presets/bar/bar_page_proc.h"

const PAGEROW kPresetBarRow = {
    .area = "presets/bar",
    .pageMessage = &EasySetBar_PageProc,
    .settingChangedByHand = &ResetPresetBar,
};
