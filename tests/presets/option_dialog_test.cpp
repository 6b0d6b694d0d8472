// Easy Set Option Setting through the dialog-view layer: the boxes a
// printer's model and the user's rights show, Select All and Default, and
// which restore flags OK writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "common/resid/dialog_ids.h"
#include "dproc/uni/presets/dialogs/option_dialog.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// Drives the Easy Set Option box by calling its functions directly, first on a recording view and
// at the end on the real template. InitEasySetOption puts the restore flags and the model's
// features into the boxes, WatermarksOptionClicked or SetAllEasySetOptions then changes them, and
// CommitEasySetOption writes the result back into the flags. The last test hides rows through
// InitEasySetOption and has LayOutEasySetOption close the gaps they leave.
RecordingDlgView OptionView() {
  RecordingDlgView view;
  // The loop needs the check box ids to run without a gap from the first box to the colour profile
  // box.
  for (int id = kOptionFirstCheck; id <= kOptionColorProfiles; ++id) view.Add(id);
  view.Add(kOptionSelectAll);
  view.Add(kOptionDefault);
  return view;
}

TEST(EasySetOption, TheBoxesFollowTheFlagsTheModelAndTheRights) {
  struct Case {
    const char* what;
    bool admin;
    uint8_t watermarks;  // restore flag 5
    PresetOptionFeatures features;
    bool trays, overlays, perPage, sharedEnabled;
  };
  const Case cases[] = {
      {"an administrator on a model with everything", true, 1, {true, true, true}, true, true, true, true},
      {"a user", false, 1, {true, true, true}, true, true, true, false},
      {"a model without tray paper types, file forms or per-page lists", true, 1, {false, false, false}, false, false,
       false, true},
      // Shared watermarks come back only with the watermark lists.
      {"an administrator, watermarks not brought back", true, 0, {true, true, true}, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint8_t flags[8] = {1, 0, 1, 0, 1, c.watermarks, 1, 1};
    RecordingDlgView view = OptionView();
    InitEasySetOption(view, flags, c.admin, c.features);
    EXPECT_FALSE(view.IsVisible(kOptionColorProfiles));
    EXPECT_EQ(view.IsVisible(1922), c.trays);
    EXPECT_EQ(view.IsVisible(1923), c.overlays);
    EXPECT_EQ(view.IsVisible(1924), c.perPage);
    EXPECT_EQ(view.IsEnabled(kOptionSharedWatermarks), c.sharedEnabled);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(view.GetCheck(kOptionFirstCheck + i), flags[i] ? BST_CHECKED : BST_UNCHECKED);
    // Flag 6 is 1 in each case, yet a user sees the box clear; its value shows only to an
    // administrator.
    EXPECT_EQ(view.GetCheck(kOptionSharedWatermarks), c.admin ? BST_CHECKED : BST_UNCHECKED);
    // For a user the shared box starts disabled although flag 5 is 1, so the opposite-state check
    // below would not hold.
    if (!c.admin) continue;
    // Ticking and clearing the watermark box offers and withdraws it.
    view.SetCheck(kOptionWatermarks, c.watermarks ? BST_UNCHECKED : BST_CHECKED);
    // The watermark box was just set to the opposite of flag 5, so the shared box must now be the
    // opposite of what InitEasySetOption made it.
    WatermarksOptionClicked(view, c.admin);
    EXPECT_EQ(view.IsEnabled(kOptionSharedWatermarks), !c.sharedEnabled);
    EXPECT_EQ(view.GetCheck(kOptionSharedWatermarks), BST_CHECKED) << "its check stays as the user left it";
  }
}

TEST(EasySetOption, SelectAllDefaultAndOkWriteTheFlags) {
  struct Case {
    const char* what;
    bool admin;
    bool selectAll;
    uint8_t expected[8];
  };
  const Case cases[] = {
      // Hidden boxes are selected too; flag 7 keeps its value.
      {"Select All by an administrator", true, true, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"Select All by a user: the shared watermarks flag stays", false, true, {1, 1, 1, 1, 1, 1, 0, 1}},
      {"Default by an administrator", true, false, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"Default by a user", false, false, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The alternating start makes both directions show: Select All has to raise flags 0, 2 and 4,
    // Default has to clear 1, 3 and 5. Flag 7 starts at 1, so a Default that reached it would be
    // caught.
    uint8_t flags[8] = {0, 1, 0, 1, 0, 1, 0, 1};
    RecordingDlgView view = OptionView();
    InitEasySetOption(view, flags, c.admin, {false, true, false});
    SetAllEasySetOptions(view, c.selectAll, c.admin);
    // SetAllEasySetOptions is not given the flags, only the boxes; the values compared below get
    // into the array through this call.
    CommitEasySetOption(view, flags, c.admin);
    EXPECT_EQ(memcmp(flags, c.expected, 8), 0);
  }
}

// Does no setup of its own, so the rows stay where the template puts them until the test calls
// InitEasySetOption and LayOutEasySetOption.
INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

// Turns screen coordinates into the dialog's client coordinates, reading the RECT as two points,
// so places measured before and after the layout can be compared.
RECT RectIn(HWND dialog, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

LONG Height(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r.bottom - r.top;
}

TEST(EasySetOption, RowsTheModelLacksLeaveNoGapOnTheRealTemplate) {
  HMODULE dialogs = LoadLibraryW(L"ZEPLOR_S.DLL");
  ASSERT_NE(dialogs, nullptr);
  HWND dialog = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(IDD_EASY_SET_OPTION), nullptr, &QuietProc, 0);
  ASSERT_NE(dialog, nullptr);
  std::vector<LONG> places;
  for (int id : {1920, 1921, 1922, 1923, 1924, kOptionWatermarks, kOptionSharedWatermarks, kOptionColorProfiles})
    places.push_back(RectIn(dialog, id).top);
  // Measured before the layout runs, since the OK button, the dialog and the group box all change
  // there.
  const LONG okTop = RectIn(dialog, IDOK).top, height = Height(dialog), groupHeight = Height(GetDlgItem(dialog, kOptionGroup));
  const uint8_t flags[8] = {};
  Win32DlgView view(dialog);
  // No per-page lists, and the colour profile row that is never shown.
  InitEasySetOption(view, flags, true, {true, true, false});
  LayOutEasySetOption(dialog);
  EXPECT_EQ(RectIn(dialog, 1923).top, places[3]) << "rows above the gap stay";
  EXPECT_EQ(RectIn(dialog, kOptionWatermarks).top, places[4]);
  EXPECT_EQ(RectIn(dialog, kOptionSharedWatermarks).top, places[5]);
  // Eight rows filled slots 0 to 7. With 1924 and the colour profile row hidden, six remain and
  // the last sits in slot 5, so everything below moves up by the distance from slot 7 to slot 5,
  // two rows.
  const LONG shift = places[7] - places[5];
  EXPECT_GT(shift, 0);
  EXPECT_EQ(RectIn(dialog, IDOK).top, okTop - shift);
  EXPECT_EQ(Height(dialog), height - shift);
  EXPECT_EQ(Height(GetDlgItem(dialog, kOptionGroup)), groupHeight - shift);
  EXPECT_LT(RectIn(dialog, kOptionSharedWatermarks).bottom, RectIn(dialog, kOptionGroup).bottom);
  DestroyWindow(dialog);
}

}  // namespace
