// The preset bar through the dialog-view layer: the combo and its untitled
// item, the Save and Edit rules at the limits, the preset state of the
// settings, and choosing a preset on a session of a printer of the model.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <memory>
#include <list>
#include <string>
#include <vector>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/bar/bar_logic.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "presets/preset_fixtures.h"
#include "support/form_files.h"
#include "support/memory_values.h"
#include "support/test_printers.h"

namespace {

// Drives the preset bar's logic against a recording view in place of a real dialog. The PresetBar
// tests build a list, refresh the bar and read back the combo, the buttons or the settings state.
// The PresetChoice fixture adds a document session on a printer: a test selects a combo item and
// calls OnEasySetChosen, which applies the preset to the session's record, runs the constraint
// pass it was given, and keeps or undoes everything according to the pass's answer. The passes are
// plain functions without a context argument, so they report through static members that a test
// sets beforehand.
constexpr WCHAR kBarPrinter[] = L"Preset Bar";
// Runs during static initialization, so the printer is registered before any fixture opens it.
const bool kBarPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kBarPrinter, 0}});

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
  // Index 3 follows the three presets: the untitled item comes last and is selected while the list
  // has no current preset.
  EXPECT_EQ(view.GetSel(kBarCombo), 3);
  EXPECT_EQ(SelectedEasySet(view), nullptr);
  // The refresh already added the untitled item; selecting again has to find it instead of
  // appending another.
  SelectEasySetComboItem(view, list.get());
  EXPECT_EQ(view.ItemCount(kBarCombo), 4);  // not a second untitled item

  // The last argument is the preset's kind, 1 for personal and 0 for shared, as the rows of the
  // settings state test use it.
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
  // Refreshes once and returns how often the combo was emptied. The recorded calls are wiped
  // first, and only the start of each is matched, so arguments recorded after the name do not
  // matter.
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
  // The rename happens in place: entry, count and choice stay the same, so only a comparison of
  // the names can notice it.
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
  // The Default preset counts towards the total: 28 + 20 + 1 is 49 and leaves room for one more,
  // while 29 + 20 + 1 is 50 and does not. A user without admin rights is also stopped at 20
  // personal presets, even with a total of only 21. Edit stays available at the limits and goes
  // only in the connection case.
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
    // With a preset current, Save is off although the list has plenty of room.
    if (c.presetChosen) list->current = list->first;
    RecordingDlgView view = BarView();
    // Hiding has to come before the refresh, which then leaves a hidden Save button disabled.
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
  // The state is 0 for Default, 1 for a shared preset, 2 for a personal one and 3 for untitled;
  // only 1 and 2 carry a name. The return value says whether anything differed: state 2 with the
  // name "Shared 1" becomes state 1 with the same name and counts as a change, while a row already
  // right reports none.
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
  // The session points into the fixture's own members, and the page context carries the session's
  // address in lParam, which is how the code under test reaches the record and the printer.
  void SetUp() override {
    doc_ = std::make_unique<DOCSESSION>();
    InitBuiltinOEMDev(&record_);
    doc_->head = {1, kSessionKindDocument};
    doc_->uipsParam = &sheet_;
    doc_->cuipParam = &cuip_;
    sheet_.pOEMDM = &record_;
    sheet_.hPrinter = OpenTestPrinter(kBarPrinter);
    context_.lParam = reinterpret_cast<LPARAM>(doc_.get());
    list_.reset(new EasySetList);
    // The preset is built from a changed copy, so record_ keeps the built-in defaults and a test
    // can see which fields a choice brings in.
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
  void TearDown() override {
    // Forms and per-page lists that a test left in the session are freed while the session still
    // exists.
    FreeSessionForms(&doc_->work);
    FreeSessionPerPageLists(&doc_->work);
    ClosePrinter(sheet_.hPrinter);
  }

  static int CountPass(HWND) {
    ++passes_;
    // Any answer but kPassDeclined lets the choice stand, as the tests with this pass show.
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
    // The pass receives only a window handle, so the record to change comes from changedRecord_,
    // which the test must set first.
    changedRecord_->nDuplex = 1;
    return 199;
  }

  std::unique_ptr<DOCSESSION> doc_;
  OEMDEV record_{};
  OEMUIPSPARAM sheet_{};
  OEMCUIPPARAM cuip_{};
  PAGECONTEXT context_{};
  ListPtr list_;
  // Shared by all tests of the fixture, so a test that counts passes starts by setting it to 0.
  static int passes_;
  static OEMDEV* changedRecord_;
};
int PresetChoice::passes_ = 0;
OEMDEV* PresetChoice::changedRecord_ = nullptr;

TEST_F(PresetChoice, ChoosingAPresetAppliesItAndRunsTheConstraintPass) {
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  // The fixture's list has no Default entry, so index 0 is "2-up stapled" and the untitled item
  // sits at 1.
  view.SetSel(kBarCombo, 0);
  view.ClearCalls();
  passes_ = 0;
  ASSERT_TRUE(OnEasySetChosen(view, &context_, list_.get(), {}, &CountPass));
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(record_.nDuplex, 2);
  EXPECT_EQ(record_.bNup, 1);
  EXPECT_EQ(record_.bStaple, 1);
  EXPECT_EQ(record_.nStapleMode, 3);
  // The preset was built with 5 copies but without restore flags, so the record's own value
  // survives.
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
  // Duplex equals the preset's value again, so this step is about the untitled state and not about
  // a difference in settings.
  record_.nPresetKind = kPresetStateUntitled;
  SelectCurrentEasySet(&context_, list_.get(), true);
  EXPECT_EQ(list_->current, nullptr);
}

TEST_F(PresetChoice, NoToTheRulesQuestionKeepsTheSettingsAndTheChoice) {
  // The whole record is compared byte by byte later, so the preset's name and state must be put
  // back along with the print settings.
  const OEMDEV before = record_;
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  view.SetSel(kBarCombo, 0);
  passes_ = 0;
  EXPECT_FALSE(OnEasySetChosen(view, &context_, list_.get(), {}, &DeclinedPass));
  // The question is put by the pass itself, so it runs once even when the answer is No.
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(memcmp(&record_, &before, sizeof before), 0);
  EXPECT_EQ(list_->current, nullptr);
  // The combo had the preset selected before the call, so the refusal has to move the selection
  // back as well.
  EXPECT_EQ(view.ItemText(kBarCombo, view.GetSel(kBarCombo)), L"Untitled");
}

// A session's own lists, and a preset that carries others (overlay forms,
// per-page lists, personal watermarks and their order) with the flags that
// bring them.
struct SessionLists {
  // The session work only points to these arrays. This object must outlive every use of that work,
  // or the pointers must be cleared first.
  WMKINFO shared[kSessionSharedWatermarks] = {};
  WMKINFO personal[kSessionPersonalWatermarks] = {};
  WMORDER order[kSessionWatermarkOrder] = {};
  // Fill leaves these alone; a test that wants per-page lists creates them here and points the
  // work at them itself.
  SessionPerPageLists perPage;

  // Forms of the files named, watermarks shared "A" and personal `mine`, and
  // list 2 of the per-page lists named `pages` (the others as stored).
  void Fill(SESSIONWORK* work, OEMDEV* oem, const std::vector<std::wstring>& forms,
            const std::vector<const WCHAR*>& mine) {
    auto held = std::make_unique<SessionForms>();
    held->paths = OpenFormList(std::make_unique<MemoryValues>());
    for (const std::wstring& form : forms) AddFormListEntry(form.c_str(), *held->paths);
    // Ownership of the forms moves into the session work, which is why each filled work needs a
    // FreeSessionForms later.
    AdoptSessionForms(work, oem, std::move(held));
    Mark(&shared[0], L"A");
    for (size_t i = 0; i < mine.size(); ++i) Mark(&personal[i], mine[i]);
    // The order begins with the shared watermark, flagged 1, followed by the personal ones,
    // flagged 0. With P1 and P2 it reads A, P1, P2 and its count is 3, so `mine` must leave one
    // place free in the order array.
    CopyWatermarkName(&order[0], shared[0], 1);
    for (size_t i = 0; i < mine.size(); ++i) CopyWatermarkName(&order[i + 1], personal[i], 0);
    work->sharedWatermarks = shared;
    work->sharedWatermarkCount = 1;
    work->personalWatermarks = personal;
    work->personalWatermarkCount = static_cast<int32_t>(mine.size());
    work->watermarkOrder = order;
    work->watermarkOrderCount = static_cast<int32_t>(mine.size()) + 1;
  }
  static void Mark(WMKINFO* w, const WCHAR* title) {
    wcscpy(w->szWmkTitle, title);
    wcscpy(w->szWmkStr, title);
    wcscpy(w->szFontName, L"Arial");
    w->wSize = 40;
    w->nStyle = 1;
    w->wFrame = 1;
  }
};

std::vector<std::wstring> Forms(const SESSIONWORK& work) {
  std::vector<std::wstring> paths;
  // The work keeps the forms behind an untyped pointer, so this may be called only after
  // AdoptSessionForms has filled it.
  const auto* forms = static_cast<const SessionForms*>(work.overlayRecord);
  for (const FormPathEntry& e : forms->paths->entries) paths.push_back(e.path);
  return paths;
}

// Flattens the personal watermarks and the order into one list that a single comparison can check.
// With C as the only personal watermark it gives "C", "order s:A", "order p:C".
std::vector<std::wstring> Watermarks(const SESSIONWORK& work) {
  std::vector<std::wstring> names;
  for (int i = 0; i < work.personalWatermarkCount; ++i) names.push_back(work.personalWatermarks[i].szWmkTitle);
  for (int i = 0; i < work.watermarkOrderCount; ++i)
    names.push_back((work.watermarkOrder[i].bPublic != 0 ? L"order s:" : L"order p:") +
                    std::wstring(work.watermarkOrder[i].szName));
  return names;
}

// A preset that brings its lists, chosen: Yes to the rules' question keeps
// them in the session; No puts back every list the session had, so that the
// next apply stores nothing of the preset.
TEST_F(PresetChoice, TheRulesAnswerDecidesWhetherThePresetsListsStay) {
  const std::wstring mineForm = FormFile(L"bar_mine.vfo", L"Mine");
  const std::wstring presetForm = FormFile(L"bar_preset.vfo", L"Preset's");
  SessionLists source;
  // The preset is built from a work and record of their own, so nothing of its lists is in the
  // session before it is chosen.
  SESSIONWORK sourceWork{};
  OEMDEV sourceRecord = record_;
  source.Fill(&sourceWork, &sourceRecord, {presetForm}, {L"P1", L"P2"});
  source.perPage.lists[1] = NewInterSheetList();
  wcscpy(source.perPage.lists[1]->szInterSheetListName, L"Preset inserts");
  sourceWork.perPageLists = &source.perPage;
  sourceRecord.nDuplex = 2;
  // Index 4 is also the one flag set by the per-page test that follows; the flags beside it
  // complete the set for a preset with forms and watermarks too.
  const uint8_t flags[8] = {0, 0, 0, 1, 1, 1, 0, 0};
  EasySetEntry* preset =
      BuildPresetEntry(L"With lists", L"", flags, 0, 0, 0, sheet_.hPrinter, &sourceRecord, &sourceWork);
  // The source forms go before the preset is used, so the Yes case can succeed only if the preset
  // carries its own record of them.
  FreeSessionForms(&sourceWork);
  ASSERT_NE(preset, nullptr);
  ASSERT_TRUE(AppendEasySet(list_.get(), preset, kPresetPersonal));

  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    // Each answer starts from a fresh session state, since the Yes round leaves the preset's lists
    // and settings behind.
    FreeSessionForms(&doc_->work);
    FreeSessionPerPageLists(&doc_->work);
    InitBuiltinOEMDev(&record_);
    SessionLists own;
    own.Fill(&doc_->work, &record_, {mineForm}, {L"C"});
    // Asking for the per-page lists makes the session hold them; the copy taken below reads them
    // and would have nothing to read otherwise.
    ASSERT_NE(SessionPerPageListsOf(&context_), nullptr);
    const std::vector<std::wstring> forms = Forms(doc_->work), marks = Watermarks(doc_->work);
    // A real copy, because the choice may replace the session's list and a kept pointer could not
    // show what was there before.
    const InterSheetPtr pages = CopyInterSheetList(*HeldPerPageLists(&doc_->work)->lists[1]);
    ASSERT_NE(pages, nullptr);

    RecordingDlgView view = BarView();
    RefreshEasySetBar(view, list_.get(), {});
    // Index 0 is the fixture's preset, index 1 the one with lists appended here.
    view.SetSel(kBarCombo, 1);
    // The comparison with FALSE turns the BOOL into a bool, so any nonzero success equals `yes`.
    EXPECT_EQ(OnEasySetChosen(view, &context_, list_.get(), {}, yes ? &CountPass : &DeclinedPass) != FALSE, yes);
    const SessionPerPageLists* held = HeldPerPageLists(&doc_->work);
    ASSERT_NE(held, nullptr);
    if (yes) {
      EXPECT_EQ(Forms(doc_->work), std::vector<std::wstring>{presetForm});
      EXPECT_EQ(Watermarks(doc_->work),
                (std::vector<std::wstring>{L"P1", L"P2", L"order s:A", L"order p:P1", L"order p:P2"}));
      EXPECT_STREQ(held->lists[1]->szInterSheetListName, L"Preset inserts");
      EXPECT_TRUE(held->changed) << "the next apply stores the preset's per-page lists";
    } else {
      EXPECT_EQ(Forms(doc_->work), forms);
      EXPECT_EQ(Watermarks(doc_->work), marks);
      EXPECT_TRUE(SameInterSheetList(*held->lists[1], *pages));
      // Restoring equal contents is not enough: a changed mark left set would make the next apply
      // store lists the user declined.
      EXPECT_FALSE(held->changed) << "the next apply stores nothing of the preset";
      EXPECT_NE(record_.nDuplex, 2);
    }
    // These point into `own`, which ends with this round, so they are cleared before the next
    // round or TearDown can follow them.
    doc_->work.sharedWatermarks = nullptr;
    doc_->work.personalWatermarks = nullptr;
    doc_->work.watermarkOrder = nullptr;
  }
}

// A preset saved with per-page lists gives them back: chosen on a sheet, they
// become the session's, and the sheet's apply stores them for the user once.
TEST_F(PresetChoice, APresetsPerPageListsReachTheUsersStoreAtApply) {
  SessionPerPageLists lists;
  lists.lists[2] = NewInterSheetList();
  INTERSHEETLIST& chapters = *lists.lists[2];
  wcscpy(chapters.szInterSheetListName, L"Chapters");
  // GPTR memory is zeroed, so the row's text is terminated and its unused bytes have a known value
  // when lists are compared.
  chapters.pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, kInterSheetRowBytes));
  chapters.dwPageListNum = 1;
  wcscpy(reinterpret_cast<WCHAR*>(chapters.pPageListData), L"5-9");
  SESSIONWORK sourceWork{};
  sourceWork.perPageLists = &lists;
  // Only the per-page flag is set, so this list reaches the session without forms or watermarks.
  const uint8_t flags[8] = {0, 0, 0, 0, 1, 0, 0, 0};
  EasySetEntry* preset = BuildPresetEntry(L"Per page", L"", flags, 0, 0, 0, sheet_.hPrinter, &record_, &sourceWork);
  ASSERT_NE(preset, nullptr);
  ASSERT_TRUE(AppendEasySet(list_.get(), preset, kPresetPersonal));

  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  view.SetSel(kBarCombo, 1);
  ASSERT_TRUE(OnEasySetChosen(view, &context_, list_.get(), {}, &CountPass));
  const SessionPerPageLists* held = HeldPerPageLists(&doc_->work);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(SameInterSheetList(*held->lists[2], chapters));
  ASSERT_TRUE(SaveSessionPerPageLists(&context_));
  // Saving clears the mark, so a further apply has nothing pending to store.
  EXPECT_FALSE(held->changed);
  // The store numbers the lists from 1: index 2 in the session is list 3 here.
  InterSheetPtr stored(LoadInterSheetList(kBarPrinter, kModelDriver, 3));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(SameInterSheetList(*stored, chapters));
}

TEST_F(PresetChoice, YesToTheRulesQuestionKeepsThePresetNamed) {
  RecordingDlgView view = BarView();
  RefreshEasySetBar(view, list_.get(), {});
  view.SetSel(kBarCombo, 0);
  // Must be set before the choice, because OneSidedPass writes through it.
  changedRecord_ = &record_;
  EXPECT_TRUE(OnEasySetChosen(view, &context_, list_.get(), {}, &OneSidedPass));
  // Cleared so that the static does not keep the address of a record that ends with this test.
  changedRecord_ = nullptr;
  EXPECT_EQ(record_.nDuplex, 1) << "the rules' change stays";
  EXPECT_EQ(record_.bStaple, 1) << "and the rest of the preset";
  EXPECT_EQ(list_->current, list_->first) << "the rules' change is no change by hand";
  EXPECT_EQ(record_.nPresetKind, kPresetStatePersonal);
  EXPECT_STREQ(record_.szPresetName, L"2-up stapled");
  EXPECT_EQ(view.ItemText(kBarCombo, view.GetSel(kBarCombo)), L"2-up stapled") << "the bar names the preset chosen";
  // One preset in the list means one item; a second would be the untitled item, shown when the
  // choice was lost.
  EXPECT_EQ(view.ItemCount(kBarCombo), 1) << "no untitled item beside it";
  const auto& calls = view.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SheetChanged"), calls.end());
}

TEST_F(PresetChoice, APositionTheFinishPageMovesResetsOnlyAPresetOfPaperAndOrientation) {
  EXPECT_FALSE(AutomaticChangeResetsPreset(nullptr));
  list_->current = nullptr;
  EXPECT_FALSE(AutomaticChangeResetsPreset(list_.get())) << "the untitled item";
  list_->current = list_->first;
  for (uint8_t flag : {0, 1}) {
    // Only this flag changes between the rounds, so the answer follows the preset's paper flag and
    // not merely the presence of a current preset.
    list_->first->header.restoreFlags[kRestorePaper] = flag;
    EXPECT_EQ(AutomaticChangeResetsPreset(list_.get()), flag != 0);
  }
}

TEST_F(PresetChoice, TheUntitledItemAndAnUnreadablePresetApplyNothing) {
  // The duplex line is readable and the next one is not. The record must stay the same to the
  // byte, so a readable value ahead of the bad one may not slip through.
  const std::wstring bad = L"[OEMDEV]\r\nnDuplex=3\r\nnNup=nine\r\n";
  EASYSETHEADER header = list_->first->header;
  SetHeaderText(header.name, L"Broken");
  // The length is in bytes without the terminating null, hence the factor of the WCHAR size.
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
  // Neither item gave settings to check, so the constraint pass, and with it the question to the
  // user, must not run.
  EXPECT_EQ(passes_, 0);
}

}  // namespace
