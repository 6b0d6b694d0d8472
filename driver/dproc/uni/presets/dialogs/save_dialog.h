// Save Easy Set: the current settings as a new preset under a name, with a
// comment, an icon and, for those who administer the printer, shared with
// every user. The logic runs through the dialog-view layer.
#pragma once

#include <windows.h>

#include "common/resid/control_ids.h"
#include "common/session/ui_session.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/presets/store/session_store_target.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

inline constexpr int kSaveName = 1901;
inline constexpr int kSaveIconCheck = 1902;
inline constexpr int kSaveIconCombo = 1903;
inline constexpr int kSaveSharing = IDC_EASY_SHARING;
inline constexpr int kSaveComment = 1906;
inline constexpr int kSaveCommentChars = 255;
inline constexpr int kDefaultPresetIcon = 56;

// Limits, Sharing (shared when set) by the rights and the counts, the icons.
void InitSaveEasySet(DlgView& view, const EasySetList* list, bool admin, int iconCount);
// The Icon check box enables the icon list.
void OnSaveIconChecked(DlgView& view);

// OK: checks the name (not empty, not taken by a preset of the same kind),
// builds the preset from the session's settings, appends it as the list's
// current entry and stores the list and the order. IDOK when stored; 0 keeps
// the dialog open (the user was told why, or the focus shows what is
// missing). A preset that cannot be stored is taken out of the list again.
int OnSaveEasySetOk(DlgView& view, PAGECONTEXT* context, EasySetList* list, const PresetStoreTarget& target);
