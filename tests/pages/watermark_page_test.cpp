// The Watermarks/Forms page and the Edit Watermark dialog on a recording
// view, over session lists made here: the list in display order, choosing,
// switching off, Default, the dialog's enable rules by rights and counts,
// its checks, the commit on switching, and the lists OK writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/watermarks/watermark_dialog.h"
#include "dproc/uni/pages/watermarks/watermark_page.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/marks/watermark/watermark_page_row.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "page_fixture.h"
#include "support/held_feature_row.h"
#include "support/model_edit_fields.h"

namespace {

WMKINFO Mark(const char* key, const wchar_t* title) {
  WMKINFO w = g_NewWatermarkTemplate;
  std::strncpy(w.szKey, key, sizeof w.szKey - 1);
  wcsncpy(reinterpret_cast<wchar_t*>(w.szWmkTitle), title, 31);
  wcsncpy(reinterpret_cast<wchar_t*>(w.szWmkStr), title, 128);
  return w;
}

// Session lists as the loader leaves them: shared DRAFT (a model default)
// and CONFIDENTIAL, personal MEMO, in the order MEMO, DRAFT, CONFIDENTIAL.
class WatermarkSession {
 public:
  explicit WatermarkSession(SESSIONWORK& work) : work_(work) {
    ResetWatermarkTables();
    work.sharedWatermarks = static_cast<WMKINFO*>(LocalAlloc(LPTR, sizeof(WMKINFO) * 31));
    work.personalWatermarks = static_cast<WMKINFO*>(LocalAlloc(LPTR, sizeof(WMKINFO) * 21));
    work.watermarkOrder = static_cast<WMORDER*>(LocalAlloc(LPTR, sizeof(WMORDER) * 51));
    work.sharedWatermarks[0] = Mark("WM_005", L"DRAFT");
    work.sharedWatermarks[1] = Mark("WM_001", L"CONFIDENTIAL");
    work.sharedWatermarkCount = 2;
    work.personalWatermarks[0] = Mark("", L"MEMO");
    work.personalWatermarkCount = 1;
    CopyWatermarkName(&work.watermarkOrder[0], work.personalWatermarks[0], 0);
    CopyWatermarkName(&work.watermarkOrder[1], work.sharedWatermarks[0], 1);
    CopyWatermarkName(&work.watermarkOrder[2], work.sharedWatermarks[1], 1);
    work.watermarkOrderCount = 3;
  }
  ~WatermarkSession() {
    LocalFree(work_.sharedWatermarks);
    LocalFree(work_.personalWatermarks);
    LocalFree(work_.watermarkOrder);
    work_.sharedWatermarks = nullptr;
    work_.personalWatermarks = nullptr;
    work_.watermarkOrder = nullptr;
    // What the page made for the session (the page's window would free them).
    delete static_cast<FontNameList*>(work_.fontNames);
    delete static_cast<WMKPREVIEW*>(work_.watermarkPreview);
    work_.fontNames = nullptr;
    work_.watermarkPreview = nullptr;
  }

 private:
  SESSIONWORK& work_;
};

std::wstring Title(const WMKINFO& w) { return reinterpret_cast<const wchar_t*>(w.szWmkTitle); }

class WatermarkPageTest : public ::testing::Test {
 protected:
  WatermarkPageTest()
      : f({IDC_WO_WATERMARK, IDC_WO_WATERMARK_LIST, IDC_WO_WATERMARK_EDIT, IDC_WO_CREATE_FORM, IDC_WO_OVERLAY,
           IDC_WO_FORMS, IDC_WO_OVERLAY_INFO, IDC_WO_DEFAULT}),
        lists(f.work()),
        page(*f.env) {
    ResetWatermarkTables();
    f.oem().bWmk = 1;
    f.oem().wWmkListPos = 1;
    page.Init();
    page.Refresh();
    f.view.ClearCalls();
  }
  void Command(WORD code, int id) {
    bool keep = false;
    page.Command(code, static_cast<WORD>(id), &keep);
  }

  PageFixture f;
  WatermarkSession lists;
  WatermarkPage page;
};

TEST_F(WatermarkPageTest, TheListShowsTheSessionsOrderAndTheChosenWatermark) {
  ASSERT_EQ(f.view.ItemCount(IDC_WO_WATERMARK_LIST), 3);
  EXPECT_EQ(f.view.ItemText(IDC_WO_WATERMARK_LIST, 0), L"MEMO");
  EXPECT_EQ(f.view.ItemText(IDC_WO_WATERMARK_LIST, 2), L"CONFIDENTIAL");
  EXPECT_EQ(f.view.GetSel(IDC_WO_WATERMARK_LIST), 1);
  EXPECT_EQ(Title(f.oem().WmkInfo), L"DRAFT") << "the record carries the watermark of its position";
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_WATERMARK_LIST));

  f.view.SetSel(IDC_WO_WATERMARK_LIST, 0);
  Command(LBN_SELCHANGE, IDC_WO_WATERMARK_LIST);
  EXPECT_EQ(f.oem().wWmkListPos, 0);
  EXPECT_EQ(Title(f.oem().WmkInfo), L"MEMO");
  EXPECT_EQ(f.SheetChanges(), 1);

  // The rules refuse: the old choice stays.
  f.services.answers.push_back(101);
  f.view.SetSel(IDC_WO_WATERMARK_LIST, 2);
  Command(LBN_SELCHANGE, IDC_WO_WATERMARK_LIST);
  EXPECT_EQ(f.oem().wWmkListPos, 0);
  EXPECT_EQ(Title(f.oem().WmkInfo), L"MEMO");

  f.view.SetCheck(IDC_WO_WATERMARK, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_WO_WATERMARK);
  EXPECT_EQ(f.oem().bWmk, 0);
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_WATERMARK_LIST));
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_WATERMARK_EDIT));
}

TEST_F(WatermarkPageTest, APositionPastTheListFallsBackToTheFirst) {
  f.oem().wWmkListPos = 7;
  page.Refresh();
  EXPECT_EQ(f.oem().wWmkListPos, 0);
  EXPECT_EQ(Title(f.oem().WmkInfo), L"MEMO");
  EXPECT_GE(f.SheetChanges(), 1);
}

// The record's copy of the chosen watermark follows the list on every visit;
// the sheet is marked changed (Apply offered) only when that copy is printed.
TEST_F(WatermarkPageTest, AStaleCopyMarksTheSheetChangedOnlyWhenTheWatermarkPrints) {
  const struct {
    uint8_t on;
    uint16_t position;
    int changes;
  } cases[] = {{0, 0, 0}, {0, 7, 0}, {1, 0, 1}, {1, 7, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "watermark " << int(c.on) << ", position " << c.position);
    f.oem().bWmk = c.on;
    f.oem().wWmkListPos = c.position;
    std::memset(&f.oem().WmkInfo, 0, sizeof f.oem().WmkInfo);  // a fresh printer's record
    f.view.ClearCalls();
    page.Refresh();
    EXPECT_EQ(Title(f.oem().WmkInfo), L"MEMO") << "the copy follows the list";
    EXPECT_EQ(f.SheetChanges() > 0 ? 1 : 0, c.changes);
    page.Refresh();
    EXPECT_EQ(f.SheetChanges() > 0 ? 1 : 0, c.changes) << "a second visit changes nothing more";
  }
}

TEST_F(WatermarkPageTest, DefaultRestoresTheModelsSharedWatermarks) {
  WMKINFO& draft = f.work().sharedWatermarks[0];
  wcscpy(reinterpret_cast<wchar_t*>(draft.szWmkStr), L"Changed");
  draft.wSize = 300;
  Command(BN_CLICKED, IDC_WO_DEFAULT);
  size_t d = 0;
  while (std::strcmp(g_DefaultWatermarks[d].szKey, "WM_005") != 0) ++d;
  EXPECT_EQ(std::memcmp(&draft, &g_DefaultWatermarks[d], sizeof draft), 0);
  EXPECT_EQ(Title(f.work().personalWatermarks[0]), L"MEMO") << "personal watermarks stay";
}

TEST_F(WatermarkPageTest, TheDialogsOkRefillsTheList) {
  f.services.dialogs[kWatermarkDialog] = [this] {
    f.work().personalWatermarks[0] = Mark("", L"NOTE");
    CopyWatermarkName(&f.work().watermarkOrder[0], f.work().personalWatermarks[0], 0);
    return static_cast<INT_PTR>(IDOK);
  };
  Command(BN_CLICKED, IDC_WO_WATERMARK_EDIT);
  EXPECT_EQ(f.view.ItemText(IDC_WO_WATERMARK_LIST, 0), L"NOTE");
}

bool g_admin = true;
bool TestAdmin(PAGECONTEXT*) { return g_admin; }

// A shared watermark of the printer's own (not one of the model's) opens the
// dialog only for an administrator; the model's own and personal ones open
// it for everyone.
TEST_F(WatermarkPageTest, WhoMayOpenTheDialogOnASharedWatermark) {
  f.work().sharedWatermarks[1].szKey[0] = '\0';
  f.work().watermarkOrder[2].szKey[0] = '\0';
  struct Restore {
    bool (*kept)(PAGECONTEXT*) = g_WatermarkSharedEditable;
    ~Restore() { g_WatermarkSharedEditable = kept; }
  } restore;
  g_WatermarkSharedEditable = &TestAdmin;
  struct Case {
    bool admin;
    int position;  // 0 MEMO (personal), 1 DRAFT (the model's), 2 CONFIDENTIAL (the printer's own)
    bool edit;
  } cases[] = {{false, 0, true}, {false, 1, true}, {false, 2, false}, {true, 2, true}};
  for (const Case& c : cases) {
    g_admin = c.admin;
    f.oem().wWmkListPos = static_cast<uint16_t>(c.position);
    page.Init();
    page.Refresh();
    EXPECT_EQ(f.view.IsEnabled(IDC_WO_WATERMARK_EDIT), c.edit) << c.admin << " " << c.position;
    WATERMARKSTOPFACTS facts;
    CollectWatermarkListFacts(f.view, &f.work(), &f.oem(), facts);
    EXPECT_TRUE(facts.pageWatermarkSelected);
    EXPECT_EQ(facts.pageWatermarkShared && facts.pageWatermarkKeywordEmpty, c.position == 2) << c.position;
  }
}

class WatermarkDialogTest : public ::testing::Test {
 protected:
  WatermarkDialogTest()
      : f({IDC_WMD_LIST, IDC_WMD_UP, IDC_WMD_DOWN, IDC_WMD_NAME, IDC_WMD_TEXT, IDC_WMD_ADD, IDC_WMD_DELETE,
           IDC_WMD_X, IDC_WMD_X_SPIN, IDC_WMD_Y, IDC_WMD_Y_SPIN, IDC_WMD_X_SLIDER, IDC_WMD_Y_SLIDER, IDC_WMD_CENTER,
           IDC_WMD_ANGLE, IDC_WMD_ANGLE_SPIN, IDC_WMD_FONT, IDC_WMD_STYLE, IDC_WMD_COLOR_LABEL, IDC_WMD_COLOR,
           IDC_WMD_SIZE, IDC_WMD_SIZE_SPIN, IDC_WMD_FRAME, IDC_WMD_DENSITY, IDC_WMD_SHARING, IDC_WMD_TRANSPARENT,
           IDC_WMD_FIRST_PAGE, IDC_WMD_REPEAT, IDC_WMD_DEFAULT}),
        lists(f.work()),
        dialog(*f.env) {
    ResetWatermarkTables();
    g_admin = true;
    g_WatermarkSharedEditable = &TestAdmin;
    f.oem().wWmkListPos = 1;
    f.oem().WmkInfo = f.work().sharedWatermarks[0];
    dialog.Init();
    f.view.ClearCalls();
  }
  ~WatermarkDialogTest() override { dialog.Destroy(); }
  void Command(WORD code, int id) { dialog.Command(code, static_cast<WORD>(id)); }
  void Choose(int index) {
    f.view.SetSel(IDC_WMD_LIST, index);
    Command(LBN_SELCHANGE, IDC_WMD_LIST);
  }

  PageFixture f;
  WatermarkSession lists;
  WatermarkDialog dialog;
};

TEST_F(WatermarkDialogTest, TheEditedWatermarkIsCommittedWhenAnotherIsChosen) {
  ASSERT_EQ(f.view.ItemCount(IDC_WMD_LIST), 3);
  EXPECT_EQ(f.view.GetText(IDC_WMD_NAME), L"DRAFT");
  EXPECT_EQ(f.view.GetCheck(IDC_WMD_SHARING), BST_CHECKED);
  f.view.SetText(IDC_WMD_TEXT, L"Entwurf");
  f.view.SetText(IDC_WMD_ANGLE, L"30");
  Choose(0);
  EXPECT_EQ(Title(f.oem().WmkInfo), L"MEMO");
  EXPECT_EQ(f.view.GetText(IDC_WMD_NAME), L"MEMO");
  EXPECT_EQ(f.view.GetCheck(IDC_WMD_SHARING), BST_UNCHECKED);
  Choose(1);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(f.oem().WmkInfo.szWmkStr), L"Entwurf");
  EXPECT_EQ(f.oem().WmkInfo.nAngle, 30);
  // A red watermark keeps its colour through the commits: only the density
  // slider changes it.
  EXPECT_EQ(f.oem().WmkInfo.crColor, f.work().sharedWatermarks[0].crColor);
  dialog.DensityMoved(255);
  EXPECT_EQ(f.oem().WmkInfo.crColor, 0);
}

// What the commit refuses, and where the focus goes.
TEST_F(WatermarkDialogTest, TheChecksOfTheCommit) {
  struct Case {
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* size;
    int focus;
    bool message;
  } cases[] = {
      {L"", L"x", L"72", IDC_WMD_NAME, true},
      {L"CONFIDENTIAL", L"x", L"72", IDC_WMD_NAME, true},
      // Equal to another in the 31 characters a title keeps.
      {L"A title that runs past thirty-one characters", L"x", L"72", IDC_WMD_NAME, true},
      {L"DRAFT", L"", L"72", IDC_WMD_TEXT, true},
      {L"DRAFT", L"x", L"601", IDC_WMD_SIZE, false},
      {L"DRAFT", L"x", L"6", IDC_WMD_SIZE, false},
      {L"DRAFT", L"x", L"1a", IDC_WMD_SIZE, false},
  };
  // Another watermark with a long title.
  WMKINFO long_ = Mark("", L"A title that runs past thirty-one characters");
  f.work().personalWatermarks[1] = long_;
  f.work().personalWatermarkCount = 2;
  CopyWatermarkName(&f.work().watermarkOrder[3], long_, 0);
  f.work().watermarkOrderCount = 4;
  dialog.Destroy();
  dialog.Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)) + " / " + std::to_string(c.focus));
    f.view.SetText(IDC_WMD_NAME, c.name);
    f.view.SetText(IDC_WMD_TEXT, c.text);
    f.view.SetText(IDC_WMD_SIZE, c.size);
    f.view.ClearCalls();
    Choose(0);
    EXPECT_EQ(f.oem().wWmkListPos, 1) << "the edited watermark stays";
    EXPECT_EQ(f.view.GetSel(IDC_WMD_LIST), 1);
    bool shown = false;
    for (const std::string& call : f.view.Calls()) shown |= call.rfind("MessageBox", 0) == 0;
    EXPECT_EQ(f.view.FocusedControl(), c.focus);
    EXPECT_EQ(shown, c.message);
  }
}

TEST_F(WatermarkDialogTest, OkWritesTheListsInTheDialogsOrder) {
  Command(BN_CLICKED, IDC_WMD_ADD);
  ASSERT_EQ(f.view.ItemCount(IDC_WMD_LIST), 4);
  EXPECT_EQ(f.oem().wWmkListPos, 3);
  f.view.SetText(IDC_WMD_NAME, L"NEW");
  f.view.SetText(IDC_WMD_TEXT, L"New text");
  // Down is off at the last item; up moves it before CONFIDENTIAL.
  EXPECT_FALSE(f.view.IsEnabled(IDC_WMD_DOWN));
  Command(BN_CLICKED, IDC_WMD_UP);
  EXPECT_EQ(f.oem().wWmkListPos, 2);
  ASSERT_TRUE(dialog.Ok());
  const SESSIONWORK& w = f.work();
  ASSERT_EQ(w.sharedWatermarkCount, 3) << "an administrator's new watermark is shared";
  EXPECT_EQ(Title(w.sharedWatermarks[1]), L"NEW");
  EXPECT_EQ(w.personalWatermarkCount, 1);
  ASSERT_EQ(w.watermarkOrderCount, 4);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(w.watermarkOrder[2].szName), L"NEW");
}

TEST_F(WatermarkDialogTest, OkRefusesValuesOutsideTheirRanges) {
  struct Case {
    int id;
    const wchar_t* value;
  } cases[] = {{IDC_WMD_SIZE, L"601"}, {IDC_WMD_ANGLE, L"181"}, {IDC_WMD_X, L"-101"}, {IDC_WMD_Y, L"101"}};
  for (const Case& c : cases) {
    dialog.Destroy();
    dialog.Init();
    f.view.SetText(c.id, c.value);
    f.view.ClearCalls();
    EXPECT_FALSE(dialog.Ok()) << c.id;
    bool shown = false;
    for (const std::string& call : f.view.Calls()) shown |= call.rfind("MessageBox", 0) == 0;
    EXPECT_TRUE(shown) << c.id;
  }
}

// X, Y, angle and size take effect as they are typed (or spun, which types
// into them): a number in range is stored and previewed, anything else waits
// for OK; what cannot be part of a number is cut off as it comes.
TEST_F(WatermarkDialogTest, NumbersTakeEffectAsTheyAreTyped) {
  auto* preview = new WMKPREVIEW{};
  f.work().watermarkPreview = preview;
  struct Case {
    int id;
    const wchar_t* typed;
    const wchar_t* shown;  // the field after the keystroke
    int stored;            // the record's value afterwards
  } cases[] = {
      {IDC_WMD_X, L"40", L"40", 40},     {IDC_WMD_X, L"4x0", L"4", 4},      {IDC_WMD_X, L"-", L"-", 4},
      {IDC_WMD_X, L"101", L"101", 4},    {IDC_WMD_Y, L"-30", L"-30", -30},  {IDC_WMD_Y, L"", L"", -30},
      {IDC_WMD_ANGLE, L"-45", L"-45", -45}, {IDC_WMD_ANGLE, L"181", L"181", -45},
      {IDC_WMD_SIZE, L"96", L"96", 96}, {IDC_WMD_SIZE, L"6", L"6", 96},  {IDC_WMD_SIZE, L"-9", L"", 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::string(c.typed, c.typed + wcslen(c.typed)));
    f.view.SetText(c.id, c.typed);
    Command(EN_CHANGE, c.id);
    EXPECT_EQ(f.view.GetText(c.id), c.shown);
    const WMKINFO& w = f.oem().WmkInfo;
    const int stored = c.id == IDC_WMD_X ? w.ptWmkPos.x : c.id == IDC_WMD_Y ? w.ptWmkPos.y
                       : c.id == IDC_WMD_ANGLE ? w.nAngle : w.wSize;
    EXPECT_EQ(stored, c.stored);
  }
  EXPECT_EQ(preview->position.x, 4);
  EXPECT_EQ(preview->position.y, -30);
  EXPECT_EQ(preview->font.lfEscapement, -450);
  EXPECT_EQ(preview->font.lfHeight, 96);
}

// A font, style or frame that the rules refuse is put back in the record and
// in its combo; one they take stays.
TEST_F(WatermarkDialogTest, ARefusedChoiceIsPutBack) {
  // Two faces to choose from, whatever the machine has.
  f.view.ClearItems(IDC_WMD_FONT);
  f.view.AddItem(IDC_WMD_FONT, L"Face A", 0);
  f.view.AddItem(IDC_WMD_FONT, L"Face B", 0);
  wcscpy(reinterpret_cast<wchar_t*>(f.oem().WmkInfo.szFontName), L"Face A");
  f.view.SetSel(IDC_WMD_FONT, 0);
  const auto field = [this](int id) {
    const WMKINFO& w = f.oem().WmkInfo;
    return id == IDC_WMD_FONT ? static_cast<int>(w.szFontName[5]) : id == IDC_WMD_STYLE ? w.nStyle : w.wFrame;
  };
  for (int answer : {101, 100, 199}) {
    for (int id : {IDC_WMD_FONT, IDC_WMD_STYLE, IDC_WMD_FRAME}) {
      SCOPED_TRACE(std::to_string(id) + " answered " + std::to_string(answer));
      const int before = field(id);
      const int selected = f.view.GetSel(id);
      const int other = selected == 0 ? 1 : 0;
      f.view.SetSel(id, other);
      f.services.answers.push_back(answer);
      Command(CBN_SELENDOK, id);
      const bool taken = answer == 199;
      EXPECT_EQ(f.view.GetSel(id), taken ? other : selected);
      EXPECT_EQ(field(id) != before, taken);
    }
  }
}

// The stop icons beside New, Delete and Sharing read the dialog's own list:
// its counts, the item chosen and the one edited.
TEST_F(WatermarkDialogTest, TheStopIconsReadTheDialogsList) {
  WATERMARKSTOPFACTS facts;
  CollectWatermarkListFacts(f.view, &f.work(), &f.oem(), facts);
  EXPECT_EQ(facts.sharedWatermarks, 2);
  EXPECT_EQ(facts.personalWatermarks, 1);
  EXPECT_TRUE(facts.watermarkSelected);
  EXPECT_FALSE(facts.selectedWatermarkKeywordEmpty) << "DRAFT is the model's";
  EXPECT_TRUE(facts.watermarkAtOptionFirstIsOne);
  EXPECT_TRUE(facts.watermarkSharingOn);
  Choose(0);
  Command(BN_CLICKED, IDC_WMD_ADD);
  facts = WATERMARKSTOPFACTS{};
  CollectWatermarkListFacts(f.view, &f.work(), &f.oem(), facts);
  EXPECT_EQ(facts.sharedWatermarks, 3) << "the new one counts before OK";
  EXPECT_EQ(f.work().sharedWatermarkCount, 2);
  EXPECT_TRUE(facts.selectedWatermarkKeywordEmpty);
  EXPECT_TRUE(facts.watermarkAtOptionKeywordEmpty);
  // The dialog opens with a pass over the whole dialog and ends its set-up
  // with one over the list.
  f.view.ClearCalls();
  f.services.ruleCalls.clear();
  dialog.Destroy();
  dialog.Init();
  ASSERT_GE(f.services.ruleCalls.size(), 2u);
  EXPECT_EQ(f.services.ruleCalls.front(), 0);
  EXPECT_EQ(f.services.ruleCalls.back(), IDC_WMD_LIST);
}

// A field a holding rule greyed (its row marked disabled by the pass) stays
// grey, with its spin and slider, through the dialog's own states when
// another watermark is chosen; free again once the rule lets it go.
TEST_F(WatermarkDialogTest, AFieldTheRulesGreyStaysGreyThroughTheDialogsStates) {
  HeldFeatureRow held(111, IDC_WMD_X, kEdit, {IDC_WMD_X_SPIN, IDC_WMD_X_SLIDER});
  for (int chosen : {0, 1}) {
    Choose(chosen);
    for (int id : {IDC_WMD_X, IDC_WMD_X_SPIN, IDC_WMD_X_SLIDER}) EXPECT_FALSE(f.view.IsEnabled(id)) << id;
    for (int id : {IDC_WMD_Y, IDC_WMD_Y_SPIN, IDC_WMD_ANGLE}) EXPECT_TRUE(f.view.IsEnabled(id)) << id;
  }
  held.Release(true);
  Choose(0);
  for (int id : {IDC_WMD_X, IDC_WMD_X_SPIN, IDC_WMD_X_SLIDER}) EXPECT_TRUE(f.view.IsEnabled(id)) << id;
}

// The text follows the model's "WM_String" definition: typing past the
// dialog's length (30 outside a changed session) is cut as it comes, and OK
// with no text warns with the definition's length warning and stays.
TEST_F(WatermarkDialogTest, TheTextFollowsItsFieldDefinition) {
  ModelEditFields fields;
  ASSERT_TRUE(fields.Loaded());
  ExpectTypedTexts(f.view, {{IDC_WMD_TEXT, std::wstring(40, L'w'), std::wstring(30, L'w')}, {IDC_WMD_TEXT, L"Copy", L"Copy"}},
                   [&](int id) { Command(EN_CHANGE, id); });
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(f.oem().WmkInfo.szWmkStr), L"Copy");
  f.view.SetText(IDC_WMD_TEXT, L"");
  f.view.ClearCalls();
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_WMD_TEXT);
  bool shown = false;
  for (const std::string& call : f.view.Calls()) shown |= call.rfind("MessageBox", 0) == 0;
  EXPECT_TRUE(shown);
}

// New judges the watermark it leaves with the rules before it makes the new
// one: the pass over the list sees the list as it was.
TEST_F(WatermarkDialogTest, NewRunsTheRulesBeforeItMakesItsWatermark) {
  std::vector<int> countsAtListPasses;
  f.services.duringPass = [&](int id) {
    if (id == IDC_WMD_LIST) countsAtListPasses.push_back(f.view.ItemCount(IDC_WMD_LIST));
  };
  Command(BN_CLICKED, IDC_WMD_ADD);
  EXPECT_EQ(countsAtListPasses, (std::vector<int>{3, 4}));
  EXPECT_EQ(f.oem().wWmkListPos, 3);
}

// OK runs the rules on each number field; when the user declines what they
// would change with the value (or they refuse it), the dialog stays on that
// field and writes nothing.
TEST_F(WatermarkDialogTest, OkStaysOnAFieldWhoseValueTheRulesDoNotKeep) {
  const int fields[] = {IDC_WMD_SIZE, IDC_WMD_ANGLE, IDC_WMD_X, IDC_WMD_Y};
  for (int answer : {100, 101, 199}) {
    for (size_t k = 0; k < std::size(fields); ++k) {
      SCOPED_TRACE(std::to_string(fields[k]) + " answered " + std::to_string(answer));
      f.work().watermarkOrderCount = 3;
      dialog.Destroy();
      dialog.Init();
      f.view.SetText(IDC_WMD_NAME, L"RENAMED");
      f.view.Focus(IDC_WMD_LIST);
      f.services.answers.assign(k, 199);
      f.services.answers.push_back(answer);
      const bool kept = answer == 199;
      EXPECT_EQ(dialog.Ok(), kept);
      EXPECT_EQ(f.view.FocusedControl(), kept ? IDC_WMD_LIST : fields[k]);
      EXPECT_EQ(Title(f.work().sharedWatermarks[0]) == L"RENAMED", kept) << "the lists are written only at OK";
      f.services.answers.clear();
      f.work().sharedWatermarks[0] = Mark("WM_005", L"DRAFT");
      CopyWatermarkName(&f.work().watermarkOrder[1], f.work().sharedWatermarks[0], 1);
    }
  }
}

// A button that goes grey while it has the focus passes it on: Down at the
// list's end back to the control before it, the others on to the next one.
TEST_F(WatermarkDialogTest, TheFocusLeavesAButtonThatGoesGrey) {
  struct Case {
    int start;   // the edited watermark
    int button;  // pressed with the focus on it
    const char* handedOver;
  } cases[] = {{1, IDC_WMD_DOWN, "FocusNext 1680 back"}, {1, IDC_WMD_UP, "FocusNext 1679 on"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Choose(c.start);
    f.view.Focus(c.button);
    f.view.ClearCalls();
    Command(BN_CLICKED, c.button);
    ASSERT_FALSE(f.view.IsEnabled(c.button));
    EXPECT_NE(std::find(f.view.Calls().begin(), f.view.Calls().end(), c.handedOver), f.view.Calls().end());
    EXPECT_NE(f.view.FocusedControl(), c.button);
    EXPECT_TRUE(f.view.IsEnabled(f.view.FocusedControl()));
  }
  // A button that stays enabled keeps the focus.
  Choose(1);
  f.view.Focus(IDC_WMD_DOWN);
  f.view.ClearCalls();
  Command(BN_CLICKED, IDC_WMD_UP);
  EXPECT_EQ(f.view.FocusedControl(), IDC_WMD_DOWN);
}

TEST_F(WatermarkDialogTest, DeletingEveryWatermarkEmptiesTheLists) {
  for (int i = 0; i < 3; ++i) {
    f.view.SetSel(IDC_WMD_LIST, 0);
    f.oem().wWmkListPos = 0;
    f.view.ScriptAnswer(IDYES);
    Command(BN_CLICKED, IDC_WMD_DELETE);
  }
  EXPECT_EQ(f.view.ItemCount(IDC_WMD_LIST), 0);
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(f.work().sharedWatermarkCount, 0);
  EXPECT_EQ(f.work().personalWatermarkCount, 0);
  EXPECT_EQ(f.work().watermarkOrderCount, 0);
}

// The enable rules by the user's rights, the edited watermark and the counts.
TEST_F(WatermarkDialogTest, WhatTheUserMayChange) {
  struct Case {
    const char* what;
    bool admin;
    int position;  // 0 MEMO (personal), 1 DRAFT (shared, a model default)
    bool edit, sharing, remove;
  } cases[] = {
      {"administrator, shared default", true, 1, true, false, false},
      {"administrator, personal", true, 0, true, true, true},
      {"user, shared", false, 1, false, false, false},
      {"user, personal", false, 0, true, false, true},
  };
  for (const Case& c : cases) {
    g_admin = c.admin;
    f.oem().wWmkListPos = static_cast<uint16_t>(c.position);
    dialog.Destroy();
    dialog.Init();
    EXPECT_EQ(f.view.IsEnabled(IDC_WMD_NAME), c.edit) << c.what;
    EXPECT_EQ(f.view.IsEnabled(IDC_WMD_SHARING), c.sharing) << c.what;
    EXPECT_EQ(f.view.IsEnabled(IDC_WMD_DELETE), c.remove) << c.what;
    EXPECT_TRUE(f.view.IsEnabled(IDC_WMD_ADD)) << c.what;
  }
  // Twenty personal watermarks: a user adds none.
  g_admin = false;
  for (int i = 0; i < 20; ++i) f.work().personalWatermarks[i] = Mark("", std::to_wstring(i).c_str());
  f.work().personalWatermarkCount = 20;
  for (int i = 0; i < 20; ++i) CopyWatermarkName(&f.work().watermarkOrder[i], f.work().personalWatermarks[i], 0);
  f.work().watermarkOrderCount = 20;
  f.oem().wWmkListPos = 0;
  dialog.Destroy();
  dialog.Init();
  EXPECT_FALSE(f.view.IsEnabled(IDC_WMD_ADD));
}

}  // namespace
