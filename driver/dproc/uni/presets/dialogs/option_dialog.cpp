/*
 * Moves a preset's restore flags into check boxes and back. InitEasySetOption fills the boxes, the
 * select and click handlers change them, and the flags themselves change only in
 * CommitEasySetOption. Each change of the watermark box is followed by LockSharedWatermarks, which
 * settles the box that depends on it.
 */
#include "dproc/uni/presets/dialogs/option_dialog.h"

#include "dproc/uni/sheet/controls/row_stack.h"

namespace {

// Shared watermarks come back only with the watermark lists themselves, so
// the box is offered while those are; its check stays as the user left it.
void LockSharedWatermarks(DlgView& view, bool admin) {
  if (admin) {
    view.Enable(kOptionSharedWatermarks, view.GetCheck(kOptionWatermarks) == BST_CHECKED);
    return;
  }
  view.SetCheck(kOptionSharedWatermarks, BST_UNCHECKED);
  view.Enable(kOptionSharedWatermarks, false);
}

}  // namespace

void InitEasySetOption(DlgView& view, const uint8_t flags[8], bool admin, const PresetOptionFeatures& features) {
  view.Show(kOptionColorProfiles, false);
  view.Enable(kOptionColorProfiles, false);
  for (int i = 0; i < kOptionFlagChecks; ++i) view.SetCheck(kOptionFirstCheck + i, flags[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
  LockSharedWatermarks(view, admin);
  // A hidden box keeps the check set from its flag, so the commit writes flags 2 to 4 back
  // unchanged unless Select All or Default was used.
  if (!features.trayPaperTypes) view.Show(kOptionFirstCheck + 2, false);
  if (!features.softOverlay) view.Show(kOptionFirstCheck + 3, false);
  if (!features.perPageLists) view.Show(kOptionFirstCheck + 4, false);
}

void SetAllEasySetOptions(DlgView& view, bool set, bool admin) {
  for (int i = 0; i < kOptionFlagChecks; ++i) view.SetCheck(kOptionFirstCheck + i, set ? BST_CHECKED : BST_UNCHECKED);
  LockSharedWatermarks(view, admin);
}

void WatermarksOptionClicked(DlgView& view, bool admin) { LockSharedWatermarks(view, admin); }

void CommitEasySetOption(const DlgView& view, uint8_t flags[8], bool admin) {
  for (int i = 0; i < kOptionFlagChecks - 1; ++i) flags[i] = view.GetCheck(kOptionFirstCheck + i) == BST_CHECKED ? 1 : 0;
  // For other users LockSharedWatermarks has cleared this box, so reading it would wipe a flag
  // they may not change.
  if (admin) flags[6] = view.GetCheck(kOptionSharedWatermarks) == BST_CHECKED ? 1 : 0;
}

void LayOutEasySetOption(HWND dialog) {
  const int shift = StackShownRows(dialog, {kOptionFirstCheck, kOptionFirstCheck + 1, kOptionFirstCheck + 2,
                                            kOptionFirstCheck + 3, kOptionFirstCheck + 4, kOptionWatermarks,
                                            kOptionSharedWatermarks, kOptionColorProfiles});
  // Needs the shift from stacking the rows, so it comes second.
  CloseColumnGap(dialog, kOptionGroup, {kOptionSelectAll, kOptionDefault, IDOK, IDCANCEL, kOptionHelp}, shift);
}
