// Easy Set Option Setting: which parts of the settings a preset brings back
// when it is chosen (its restore flags). The logic runs through the
// dialog-view layer.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

inline constexpr int kOptionGroup = 1919;
inline constexpr int kOptionFirstCheck = 1920;    // restore flag 0 ... 1926: flag 6
inline constexpr int kOptionWatermarks = 1925;
inline constexpr int kOptionSharedWatermarks = 1926;
inline constexpr int kOptionColorProfiles = 1928;  // flag 7, never shown
inline constexpr int kOptionSelectAll = 1034;
inline constexpr int kOptionDefault = 1032;
inline constexpr int kOptionHelp = 9;
inline constexpr int kOptionFlagChecks = 7;

// What the printer's model offers, which decides the check boxes shown.
struct PresetOptionFeatures {
  bool trayPaperTypes;  // paper type information per tray
  bool softOverlay;     // overlay forms are files of the user
  bool perPageLists;
};

// The check boxes from the flags; the shared-watermark box only for those
// who administer the printer, and only while the watermarks are brought back.
void InitEasySetOption(DlgView& view, const uint8_t flags[8], bool admin, const PresetOptionFeatures& features);
// Select All (every box, hidden ones included) or Default (none).
void SetAllEasySetOptions(DlgView& view, bool set, bool admin);
// The watermark box was clicked: the shared-watermark box follows it.
void WatermarksOptionClicked(DlgView& view, bool admin);
// OK: flags 0 to 5 from their boxes, flag 6 only for an administrator, flag
// 7 untouched.
void CommitEasySetOption(const DlgView& view, uint8_t flags[8], bool admin);

// The rows the model does not offer leave no gap: the shown boxes close up
// and the dialog gets shorter by as much (on the real window).
void LayOutEasySetOption(HWND dialog);
