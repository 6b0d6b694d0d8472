// The object controls of the colour-adjust view on a recording view: the
// radios and the object list from the record, which page each tab shows by
// session and model, and what the update shows, hides and enables.
#include <gtest/gtest.h>

#include "common/features/option_tables.h"
#include "dproc/uni/quality/coladjust/colour_adjust_objects.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "page_fixture.h"

namespace {

// Writes into the model's own descriptor, so a value stays set for later steps of the same test
// until it is set again.
void SetSwitch(DEVDESC& d, DevSwitch s, int32_t value) { d.Switch[static_cast<size_t>(s)] = value; }

void SetObjects(OEMDEV& oem, uint8_t settings, uint8_t object) {
  oem.ColorAdjustMFP.nMatchSettings = settings;
  oem.ColorAdjustMFP.nMatchType = object;
}

TEST(ColourAdjustObjects, RadiosAndObjectRowFollowTheRecord) {
  RecordingDlgView host;
  for (int id : {kColAdjAllObjects, kColAdjEachObject, kColAdjObjectList}) host.Add(id);
  // The table ends at the row with an empty keyword. Each item carries the address of its row's
  // head as item data, not a plain number, and rows are added in table order, so object 2 is
  // expected at index 2.
  for (const OPTIONITEM144* r = g_opt_ColAdj_EachObject_op; r->head.keyword[0] != '\0'; ++r) {
    host.AddItem(kColAdjObjectList, L"", reinterpret_cast<LPARAM>(&r->head));
  }
  OEMDEV oem{};
  SetObjects(oem, 1, 2);
  SetColAdjObjectRadios(host, oem);
  SelectColAdjObjectRow(host, oem);
  EXPECT_EQ(host.GetCheck(kColAdjEachObject), BST_CHECKED);
  EXPECT_EQ(host.GetCheck(kColAdjAllObjects), BST_UNCHECKED);
  EXPECT_EQ(host.GetSel(kColAdjObjectList), 2);
  // Values outside the tables change nothing.
  SetObjects(oem, 5, 9);
  // Settings 5 and object 9 run on the controls as the first pass left them, so the checks below
  // prove that the old state is kept, not that a default is set.
  SetColAdjObjectRadios(host, oem);
  SelectColAdjObjectRow(host, oem);
  EXPECT_EQ(host.GetCheck(kColAdjEachObject), BST_CHECKED);
  EXPECT_EQ(host.GetSel(kColAdjObjectList), 2);
}

TEST(ColourAdjustObjects, EachTabShowsThePageOfItsSessionAndModel) {
  ModelFixture model(L"ZEPLOR_D_COLOR.XQF");
  DEVDESC& d = *model.desc();
  struct CASE {
    bool empty;
    int profiles;
    uint8_t settings, object;
    // Entry i belongs to tabs[i] in the loop below; in each case tab 7 gives the same page as tab
    // 0.
    int pages[4];  // tabs 0, 1, 2 and 7
    bool tabs;
  };
  // Object 2 counts only while settings is 1: with profiles, {1, 2} puts page 162 on tab 1, but
  // {0, 2} gives the same pages as {1, 1}. Without profiles, {1, 2} keeps the page numbers of {0,
  // 0} and differs only in using no tabs.
  const CASE cases[] = {
      {true, 0, 0, 0, {147, 148, 149, 147}, true},
      {false, 0, 0, 0, {147, 149, 147, 147}, true},
      {false, 0, 1, 2, {147, 149, 147, 147}, false},  // page 162 alone, in the frame
      {false, 1, 1, 2, {189, 162, 189, 189}, true},
      {false, 1, 1, 1, {147, 189, 149, 147}, true},
      {false, 1, 0, 2, {147, 189, 149, 147}, true},
  };
  for (const CASE& c : cases) {
    SetSwitch(d, DevSwitch::ColorAdjustIccProf, c.profiles);
    OEMDEV oem{};
    SetObjects(oem, c.settings, c.object);
    const int tabs[] = {0, 1, 2, 7};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(ColAdjCurrentPage(c.empty, d, oem, tabs[i]), c.pages[i])
          << c.empty << c.profiles << int(c.settings) << int(c.object) << " tab " << tabs[i];
    }
    EXPECT_EQ(UsesColAdjTabs(d, oem), c.tabs);
  }
}

// The callbacks are plain functions without a context argument, so they record into globals, which
// keep growing until a test clears them.
std::vector<std::pair<HWND, bool>> g_shown;
std::vector<std::pair<HWND, int>> g_enabled;
void ShowPage(HWND page, bool show) { g_shown.emplace_back(page, show); }
void EnablePage(HWND page, int show) { g_enabled.emplace_back(page, show); }
// Pages other than 162 and 147 have no enable function and get null.
ColAdjPageEnable EnableOf(int pageId) { return pageId == 162 || pageId == 147 ? &EnablePage : nullptr; }

TEST(ColourAdjustObjects, UpdateShowsTheCurrentPageAndTheFrameForObjectTwoAlone) {
  ModelFixture model(L"ZEPLOR_D_COLOR.XQF");
  DEVDESC& d = *model.desc();
  SetSwitch(d, DevSwitch::ColorAdjustIccProf, 0);
  RecordingDlgView host;
  for (int id : {kColAdjObjectList, kColAdjManageProfiles, kColAdjDownloadManager, kColAdjTabs, kColAdjFrame}) {
    host.Add(id);
  }
  ColAdjViewState state{};
  // The handles are page numbers cast to HWND, used only as marks to compare. Slots left null by
  // the empty initialiser must cause no callback, as the expected lists hold just these two pages.
  const HWND page147 = reinterpret_cast<HWND>(147), page162 = reinterpret_cast<HWND>(162);
  state.pages[0] = page147;
  state.pages[3] = page162;
  COLADJVIEW view{host, state, false, true, &ShowPage, &EnableOf};
  OEMDEV oem{};
  SetObjects(oem, 1, 2);
  // No host recorded: nothing happens.
  UpdateColAdjObjectControls(view, d, oem);
  EXPECT_TRUE(host.Calls().empty());
  state.host = reinterpret_cast<HWND>(146);
  UpdateColAdjObjectControls(view, d, oem);
  EXPECT_FALSE(host.IsVisible(kColAdjTabs));
  EXPECT_TRUE(host.IsVisible(kColAdjFrame));
  EXPECT_FALSE(host.IsEnabled(kColAdjFrame));
  EXPECT_TRUE(host.IsEnabled(kColAdjObjectList));
  EXPECT_FALSE(host.IsVisible(kColAdjManageProfiles)) << "no profiles on this model";
  // The vectors compare in order: page 147, from slot 0, comes before page 162, from slot 3. The
  // page that is not current is reported as well, with false or SW_HIDE.
  EXPECT_EQ(g_shown, (std::vector<std::pair<HWND, bool>>{{page147, false}, {page162, true}}));
  EXPECT_EQ(g_enabled, (std::vector<std::pair<HWND, int>>{{page147, SW_HIDE}, {page162, SW_SHOW}}));
  // One setting for all: the tabs, the first page, the list disabled.
  g_shown.clear();
  g_enabled.clear();
  // The object stays 2, so the return to page 147 and the tabs comes from settings 0 alone.
  SetObjects(oem, 0, 2);
  UpdateColAdjObjectControls(view, d, oem);
  EXPECT_TRUE(host.IsVisible(kColAdjTabs));
  EXPECT_FALSE(host.IsVisible(kColAdjFrame));
  EXPECT_FALSE(host.IsEnabled(kColAdjObjectList));
  EXPECT_EQ(g_shown, (std::vector<std::pair<HWND, bool>>{{page147, true}, {page162, false}}));
  // With profiles: the buttons as the model has them, the download tool only
  // when installed.
  SetSwitch(d, DevSwitch::ColorAdjustIccProf, 1);
  SetSwitch(d, DevSwitch::ColAdj_MngProf, 1);
  SetSwitch(d, DevSwitch::ColAdj_DLMgr, 1);
  // Only the fourth value differs from the first view; host and state are shared, so the controls
  // start as the previous update left them.
  COLADJVIEW missing{host, state, false, false, &ShowPage, &EnableOf};
  UpdateColAdjObjectControls(missing, d, oem);
  EXPECT_TRUE(host.IsVisible(kColAdjManageProfiles) && host.IsEnabled(kColAdjManageProfiles));
  EXPECT_TRUE(host.IsVisible(kColAdjDownloadManager));
  EXPECT_FALSE(host.IsEnabled(kColAdjDownloadManager));
}

}  // namespace
