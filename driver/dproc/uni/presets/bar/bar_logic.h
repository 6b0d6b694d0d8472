// The preset bar of the document pages, through the dialog-view layer: the
// combo of presets (each item's data its entry, the untitled item's 0), the
// Save and Edit buttons and what choosing a preset does.
#pragma once

#include <windows.h>

#include "common/contracts/rule_answers.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

inline constexpr int kBarLabel = 1131;
inline constexpr int kBarCombo = 1132;
inline constexpr int kBarSave = 1133;
inline constexpr int kBarEdit = 1134;

// What the user may do with presets on this sheet.
struct BarRights {
  bool admin = false;            // administers the printer: may save shared presets
  bool jobOnConnection = false;  // one job's settings on a printer connection: no editing
};

// The list's entries in list order (no list: an empty combo).
void FillEasySetCombo(DlgView& view, const EasySetList* list);
// Selects the list's current entry, or appends and selects the untitled item.
void SelectEasySetComboItem(DlgView& view, const EasySetList* list);
// Save only for the untitled item while the limits allow another preset
// (with administer access fewer than 50 presets in all, else fewer than 20
// personal ones); neither Save nor Edit for one job's settings on a printer
// connection. A hidden Save stays hidden and disabled.
void UpdateEasySetButtons(DlgView& view, const EasySetList* list, const BarRights& rights);
// The combo, selection and buttons from the list, as a page shows them when it
// becomes active.
void RefreshEasySetBar(DlgView& view, const EasySetList* list, const BarRights& rights);
// The entry of the selected item; null for the untitled item.
EasySetEntry* SelectedEasySet(const DlgView& view);

// The settings' preset state and name follow the list's current entry. True
// when they changed (the sheet is then told).
bool SyncEasySetState(const EasySetList* list, OEMDEV* oem);
// After a change by hand: the settings come from no preset, the bar shows the
// untitled item.
void ResetEasySetSelection(DlgView& view, EasySetList* list, OEMDEV* oem, const BarRights& rights);
// Whether a change the page makes by itself (a staple or punch position
// moved to the binding edge's equivalent) resets the bar: only while the
// preset it shows restores paper size and orientation.
bool AutomaticChangeResetsPreset(const EasySetList* list);

// The user chose an item: the chosen preset is applied to the session and
// the constraint pass runs over the page (`runConstraints`, given the page
// window), asking the rules' question about what they would change; the
// sheet is told and the page redrawn. The untitled item applies nothing.
// FALSE when the preset could not be applied or the user declined the
// rules' changes: the settings and the bar's choice stay as they were.
BOOL OnEasySetChosen(DlgView& view, PAGECONTEXT* context, EasySetList* list, const BarRights& rights,
                     int (*runConstraints)(HWND page));
