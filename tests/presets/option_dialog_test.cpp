// Easy Set Option Setting through the dialog-view layer: the boxes a
// printer's model and the user's rights show, Select All and Default, and
// which restore flags OK writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "dproc/uni/presets/dialogs/option_dialog.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"

namespace {

RecordingDlgView OptionView() {
  RecordingDlgView view;
  for (int id = kOptionFirstCheck; id <= kOptionColorProfiles; ++id) view.Add(id);
  view.Add(kOptionSelectAll);
  view.Add(kOptionDefault);
  return view;
}

TEST(EasySetOption, TheBoxesFollowTheFlagsTheModelAndTheRights) {
  struct Case {
    const char* what;
    bool admin;
    PresetOptionFeatures features;
    bool trays, overlays, perPage, sharedEnabled;
  };
  const Case cases[] = {
      {"an administrator on a model with everything", true, {true, true, true}, true, true, true, true},
      {"a user", false, {true, true, true}, true, true, true, false},
      {"a model without tray paper types, file forms or per-page lists", true, {false, false, false}, false, false,
       false, true},
  };
  const uint8_t flags[8] = {1, 0, 1, 0, 1, 0, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingDlgView view = OptionView();
    InitEasySetOption(view, flags, c.admin, c.features);
    EXPECT_FALSE(view.IsVisible(kOptionColorProfiles));
    EXPECT_EQ(view.IsVisible(1922), c.trays);
    EXPECT_EQ(view.IsVisible(1923), c.overlays);
    EXPECT_EQ(view.IsVisible(1924), c.perPage);
    EXPECT_EQ(view.IsEnabled(kOptionSharedWatermarks), c.sharedEnabled);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(view.GetCheck(kOptionFirstCheck + i), flags[i] ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(view.GetCheck(kOptionSharedWatermarks), c.admin ? BST_CHECKED : BST_UNCHECKED);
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
    uint8_t flags[8] = {0, 1, 0, 1, 0, 1, 0, 1};
    RecordingDlgView view = OptionView();
    InitEasySetOption(view, flags, c.admin, {false, true, false});
    SetAllEasySetOptions(view, c.selectAll, c.admin);
    CommitEasySetOption(view, flags, c.admin);
    EXPECT_EQ(memcmp(flags, c.expected, 8), 0);
  }
}

}  // namespace
