// The preset bar through the dialog-view layer: the combo and its untitled
// item, the Save and Edit rules at the limits, the preset state of the
// settings, and choosing a preset on a session of a printer of the model.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <memory>
#include <string>
#include <vector>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/presets/bar/bar_logic.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kPrinter[] = L"Preset Bar";
const bool kPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kPrinter, 0}});

RecordingDlgView BarView() {
  RecordingDlgView view;
  for (int id : {kBarLabel, kBarCombo, kBarSave, kBarEdit}) view.Add(id);
  return view;
}

std::vector<std::wstring> Items(const DlgView& view) {
  std::vector<std::wstring> items;
  for (int i = 0; i < view.ItemCount(kBarCombo); ++i) items.push_back(view.ItemText(kBarCombo, i));
  return items;
}

TEST(PresetBar, TheComboShowsThePresetsAndTheUntitledItemOnce) {
  ListPtr list = ListWithDefault(1, 1);
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list.get(), {});
  EXPECT_EQ(Items(view), (std::vector<std::wstring>{L"Default", L"Shared 1", L"Mine 1", L"Untitled"}));
  EXPECT_EQ(view.GetSel(kBarCombo), 3);
  EXPECT_EQ(SelectedEasySet(view), nullptr);
  SelectEasySetComboItem(view, list.get());
  EXPECT_EQ(view.ItemCount(kBarCombo), 4);  // not a second untitled item

  list->current = FindEasySet(list.get(), L"Mine 1", 1);
  RefreshEasySetBar(view, list.get(), {});
  EXPECT_EQ(Items(view), (std::vector<std::wstring>{L"Default", L"Shared 1", L"Mine 1"}));
  EXPECT_EQ(SelectedEasySet(view), list->current);

  // No list: only the untitled item.
  RefreshEasySetBar(view, nullptr, {});
  EXPECT_EQ(Items(view), (std::vector<std::wstring>{L"Untitled"}));
}

// Every page turn refreshes the bar: an unchanged list keeps its items, a
// renamed, added or chosen preset fills the combo again.
TEST(PresetBar, ARefreshRefillsTheComboOnlyWhenTheListChanged) {
  ListPtr list = ListWithDefault(1, 1);
  RecordingDlgView view = BarView();
  auto refills = [&] {
    view.ClearCalls();
    RefreshEasySetBar(view, list.get(), {});
    int clears = 0;
    for (const std::string& call : view.Calls()) clears += call.rfind("ClearItems", 0) == 0 ? 1 : 0;
    return clears;
  };
  EXPECT_EQ(refills(), 1);
  EXPECT_EQ(refills(), 0) << "the untitled item stays while nothing is chosen";
  EXPECT_EQ(Items(view), (std::vector<std::wstring>{L"Default", L"Shared 1", L"Mine 1", L"Untitled"}));
  list->current = FindEasySet(list.get(), L"Mine 1", 1);
  EXPECT_EQ(refills(), 1) << "a choice drops the untitled item";
  EXPECT_EQ(refills(), 0);
  EXPECT_EQ(Items(view), (std::vector<std::wstring>{L"Default", L"Shared 1", L"Mine 1"}));
  wcscpy(list->current->header.name, L"Renamed");
  EXPECT_EQ(refills(), 1);
  EXPECT_EQ(Items(view), (std::vector<std::wstring>{L"Default", L"Shared 1", L"Renamed"}));
  EXPECT_EQ(SelectedEasySet(view), list->current);
}

TEST(PresetBar, SaveAndEditFollowTheLimitsAndTheRights) {
  struct Case {
    const char* what;
    int shared, personal;
    BarRights rights;
    bool presetChosen, saveHidden;
    bool save, edit;
  };
  const Case cases[] = {
      {"admin, 49 in all", 28, 20, {true, false}, false, false, true, true},
      {"admin, 50 in all", 29, 20, {true, false}, false, false, false, true},
      {"user, 19 personal", 29, 19, {false, false}, false, false, true, true},
      {"user, 20 personal", 0, 20, {false, false}, false, false, false, true},
      {"a preset chosen", 1, 1, {true, false}, true, false, false, true},
      {"one job on a connection", 1, 1, {true, true}, false, false, false, false},
      {"Save hidden", 1, 1, {true, false}, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListPtr list = ListWithDefault(c.shared, c.personal);
    if (c.presetChosen) list->current = list->first;
    RecordingDlgView view = BarView();
    view.Find(kBarSave)->visible = !c.saveHidden;
    RefreshEasySetBar(view, list.get(), c.rights);
    EXPECT_EQ(view.IsEnabled(kBarSave), c.save);
    EXPECT_EQ(view.IsEnabled(kBarEdit), c.edit);
  }
}

TEST(PresetBar, TheSettingsStateFollowsTheChosenPreset) {
  ListPtr list = ListWithDefault(1, 1);
  struct Case {
    const WCHAR* chosen;
    uint32_t kind;
    uint8_t stateBefore;
    const WCHAR* nameBefore;
    uint8_t state;
    const WCHAR* name;
    bool changed;
  };
  const Case cases[] = {
      {L"Mine 1", 1, 3, L"", 2, L"Mine 1", true},
      {L"Mine 1", 1, 2, L"Mine 1", 2, L"Mine 1", false},
      {L"Shared 1", 0, 2, L"Shared 1", 1, L"Shared 1", true},
      {L"Default", 0, 1, L"Shared 1", 0, L"", true},
      {nullptr, 0, 1, L"Shared 1", 3, L"", true},
      {nullptr, 0, 3, L"", 3, L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen != nullptr ? c.chosen : L"untitled");
    list->current = c.chosen != nullptr ? FindEasySet(list.get(), c.chosen, c.kind) : nullptr;
    OEMDEV oem{};
    oem.nPresetKind = c.stateBefore;
    wcscpy(oem.szPresetName, c.nameBefore);
    EXPECT_EQ(SyncEasySetState(list.get(), &oem), c.changed);
    EXPECT_EQ(oem.nPresetKind, c.state);
    EXPECT_STREQ(oem.szPresetName, c.name);
  }
}

// A document session on a printer of the model, its settings the built-in
// default, and a preset list built from settings.
class PresetChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = std::make_unique<DOCSESSION>();
    InitBuiltinOEMDev(&record_);
    doc_->head = {1, kSessionKindDocument};
    doc_->uipsParam = &sheet_;
    doc_->cuipParam = &cuip_;
    sheet_.pOEMDM = &record_;
    sheet_.hPrinter = OpenTestPrinter(kPrinter);
    context_.lParam = reinterpret_cast<LPARAM>(doc_.get());
    list_.reset(new EasySetList);
    OEMDEV settings = record_;
    settings.nDuplex = 2;
    settings.bNup = 1;
    settings.nNup = 1;
    settings.bStaple = 1;
    settings.nStapleMode = 3;
    settings.nCopies = 5;  // copies are restored only with their flag
    EasySetEntry* preset = BuildPresetEntry(L"2-up stapled", L"", nullptr, 0, 0, 0, sheet_.hPrinter, &settings);
    ASSERT_NE(preset, nullptr);
    ASSERT_TRUE(AppendEasySet(list_.get(), preset, kPresetPersonal));
  }
  void TearDown() override { ClosePrinter(sheet_.hPrinter); }

  static int CountPass(HWND) {
    ++passes_;
    return 199;
  }
  // The user answers No to the rules' question.
  static int DeclinedPass(HWND) {
    ++passes_;
    return kPassDeclined;
  }

  // The user answers Yes to the rules' question: two-sided becomes one-sided.
  static int OneSidedPass(HWND) {
    ++passes_;
    changedRecord_->nDuplex = 1;
    return 199;
  }

  std::unique_ptr<DOCSESSION> doc_;
  OEMDEV record_{};
  OEMUIPSPARAM sheet_{};
  OEMCUIPPARAM cuip_{};
  PAGECONTEXT context_{};
  ListPtr list_;
  static int passes_;
  static OEMDEV* changedRecord_;
};
int PresetChoice::passes_ = 0;
OEMDEV* PresetChoice::changedRecord_ = nullptr;

TEST_F(PresetChoice, ChoosingAPresetAppliesItAndRunsTheConstraintPass) {
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  view.SetSel(kBarCombo, 0);
  view.ClearCalls();
  passes_ = 0;
  ASSERT_TRUE(OnEasySetChosen(view, &context_, list_.get(), {}, &CountPass));
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(record_.nDuplex, 2);
  EXPECT_EQ(record_.bNup, 1);
  EXPECT_EQ(record_.bStaple, 1);
  EXPECT_EQ(record_.nStapleMode, 3);
  EXPECT_EQ(record_.nCopies, 1);
  EXPECT_EQ(record_.nPresetKind, kPresetStatePersonal);
  EXPECT_STREQ(record_.szPresetName, L"2-up stapled");
  EXPECT_EQ(list_->current, list_->first);
  EXPECT_EQ(view.GetSel(kBarCombo), 0);
  const auto& calls = view.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SheetChanged"), calls.end());

  // The settings equal the preset: selecting the current preset keeps it; a
  // change by hand, or the untitled state, deselects it.
  SelectCurrentEasySet(&context_, list_.get(), true);
  EXPECT_EQ(list_->current, list_->first);
  record_.nCopies = 3;  // not a field this preset restores
  SelectCurrentEasySet(&context_, list_.get(), true);
  EXPECT_EQ(list_->current, list_->first);
  record_.nDuplex = 1;
  SelectCurrentEasySet(&context_, list_.get(), true);
  EXPECT_EQ(list_->current, nullptr);
  record_.nDuplex = 2;
  record_.nPresetKind = kPresetStateUntitled;
  SelectCurrentEasySet(&context_, list_.get(), true);
  EXPECT_EQ(list_->current, nullptr);
}

TEST_F(PresetChoice, NoToTheRulesQuestionKeepsTheSettingsAndTheChoice) {
  const OEMDEV before = record_;
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  view.SetSel(kBarCombo, 0);
  passes_ = 0;
  EXPECT_FALSE(OnEasySetChosen(view, &context_, list_.get(), {}, &DeclinedPass));
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(memcmp(&record_, &before, sizeof before), 0);
  EXPECT_EQ(list_->current, nullptr);
  EXPECT_EQ(view.ItemText(kBarCombo, view.GetSel(kBarCombo)), L"Untitled");
}

TEST_F(PresetChoice, YesToTheRulesQuestionLeavesSettingsOfNoPreset) {
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  view.SetSel(kBarCombo, 0);
  changedRecord_ = &record_;
  EXPECT_TRUE(OnEasySetChosen(view, &context_, list_.get(), {}, &OneSidedPass));
  changedRecord_ = nullptr;
  EXPECT_EQ(record_.nDuplex, 1) << "the rules' change stays";
  EXPECT_EQ(record_.bStaple, 1) << "and the rest of the preset";
  EXPECT_EQ(list_->current, nullptr);
  EXPECT_EQ(record_.nPresetKind, kPresetStateUntitled);
  EXPECT_STREQ(record_.szPresetName, L"");
  EXPECT_EQ(view.ItemText(kBarCombo, view.GetSel(kBarCombo)), L"Untitled") << "the bar names no preset";
}

TEST_F(PresetChoice, APositionTheFinishPageMovesResetsOnlyAPresetOfPaperAndOrientation) {
  EXPECT_FALSE(AutomaticChangeResetsPreset(nullptr));
  list_->current = nullptr;
  EXPECT_FALSE(AutomaticChangeResetsPreset(list_.get())) << "the untitled item";
  list_->current = list_->first;
  for (uint8_t flag : {0, 1}) {
    list_->first->header.restoreFlags[kRestorePaper] = flag;
    EXPECT_EQ(AutomaticChangeResetsPreset(list_.get()), flag != 0);
  }
}

TEST_F(PresetChoice, TheUntitledItemAndAnUnreadablePresetApplyNothing) {
  const std::wstring bad = L"[OEMDEV]\r\nnDuplex=3\r\nnNup=nine\r\n";
  EASYSETHEADER header = list_->first->header;
  SetHeaderText(header.name, L"Broken");
  EasySetEntry* broken = MakePresetEntry(header, bad.c_str(), static_cast<DWORD>(bad.size() * sizeof(WCHAR)));
  ASSERT_TRUE(AppendEasySet(list_.get(), broken, kPresetPersonal));
  const OEMDEV before = record_;
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  passes_ = 0;
  for (int item : {2, 1}) {  // the untitled item, then "Broken"
    SCOPED_TRACE(item);
    view.SetSel(kBarCombo, item);
    OnEasySetChosen(view, &context_, list_.get(), {}, &CountPass);
    EXPECT_EQ(memcmp(&record_, &before, sizeof before), 0);
    EXPECT_EQ(list_->current, nullptr);
    EXPECT_EQ(SelectedEasySet(view), nullptr);
    EXPECT_EQ(view.ItemText(kBarCombo, view.GetSel(kBarCombo)), L"Untitled");
  }
  EXPECT_EQ(passes_, 0);
}

}  // namespace
