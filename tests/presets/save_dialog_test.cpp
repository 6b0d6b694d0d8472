// Save Easy Set through the dialog-view layer: Sharing by the rights and the
// limits, the icon list, OK's checks and store on a printer of the model, and
// what Edit Easy Set's detail view then lists for the saved preset.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/presets/detail/detail_rows.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/dialogs/save_dialog.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

// Both lines run while the program's globals are set up, before a test starts, so the printer is
// already registered when SetUp opens it by name. The bool only gives the call a place to run.
constexpr WCHAR kSaveDialogPrinter[] = L"Preset Save";
const bool kSaveDialogPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kSaveDialogPrinter, 0}});

// Each call builds a new view with just the five controls these tests touch, so boxes, checks and
// focus recorded in one case cannot leak into the next.
RecordingDlgView SaveView() {
  RecordingDlgView view;
  for (int id : {kSaveName, kSaveIconCheck, kSaveIconCombo, kSaveSharing, kSaveComment}) view.Add(id);
  return view;
}

TEST(SaveEasySet, SharingFollowsTheRightsAndTheLimits) {
  struct Case {
    const char* what;
    bool admin;
    int shared, personal;  // -1: no list
    int check;
    bool enabled;
  };
  // "Default" is itself shared, so 29 more make 30, and a new preset can then only be personal:
  // unchecked and disabled even for an administrator. With 20 personal ones it is the other way
  // round: checked and disabled. Without a list no count stands in the way, and only the rights
  // decide.
  const Case cases[] = {
      {"user", false, 0, 0, BST_UNCHECKED, false},
      {"admin", true, 0, 0, BST_CHECKED, true},
      {"admin, 30 shared", true, 29, 0, BST_UNCHECKED, false},
      {"admin, 20 personal", true, 3, 20, BST_CHECKED, false},
      {"admin, no list", true, -1, -1, BST_CHECKED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListPtr list = c.shared >= 0 ? ListWithDefault(c.shared, c.personal) : nullptr;
    RecordingDlgView view = SaveView();
    InitSaveEasySet(view, list.get(), c.admin, 80);
    EXPECT_EQ(view.GetCheck(kSaveSharing), c.check);
    EXPECT_EQ(view.IsEnabled(kSaveSharing), c.enabled);
    EXPECT_EQ(view.Find(kSaveName)->limit, 30);
    EXPECT_EQ(view.Find(kSaveComment)->limit, 255);
  }
}

// A name longer than the field takes is cut to what it takes, and the person
// is told so once, not at every further key; a text shortened and then
// filled past the limit again is told again.
TEST(SaveEasySet, ANameLongerThanTheFieldTakesIsToldOnce) {
  // The definition allows 31 characters while the checks below pass kPresetNameChars. The expected
  // text is cut at 30, so the field definition's larger length must not win.
  EDITFIELDDEF def;
  def.textKind = kTextWide;
  def.minLength = 1;
  def.maxLength = 31;  // the model's field is one longer than a name
  def.checkKind = kCheckFilter;
  SetEditFieldDef(kSaveName, &def);
  RecordingDlgView view = SaveView();
  FieldLimitNotice notice;
  // Sets the whole text and then reports EN_UPDATE, as an edit control does after a change. The
  // notice is captured by reference because it carries "already told" from one call to the next.
  auto typed = [&](const WCHAR* text) {
    view.SetText(kSaveName, text);
    CheckTypedText(view, EN_UPDATE, kSaveName, kPresetNameChars, notice);
  };
  typed(L"Booklet stapled punched two copies");
  EXPECT_EQ(view.GetText(kSaveName), L"Booklet stapled punched two co");
  ASSERT_EQ(view.Boxes().size(), 1u) << "the cut is told";
  EXPECT_NE(view.Boxes()[0].text.find(L"30"), std::wstring::npos) << view.Boxes()[0].text;
  // No backslash may be left in the message, as a line break still written as an escape would
  // leave one.
  EXPECT_EQ(view.Boxes()[0].text.find(L'\\'), std::wstring::npos) << view.Boxes()[0].text;
  // This text is 31 characters, one over the limit, so it would be cut again. Neither this update
  // nor the EN_MAXTEXT after it may add a second box.
  typed(L"Booklet stapled punched two cox");
  CheckTypedText(view, EN_MAXTEXT, kSaveName, kPresetNameChars, notice);
  EXPECT_EQ(view.Boxes().size(), 1u) << "further keys are not told again";
  // At 15 characters the text is below the limit again, which rearms the notice. Without this step
  // the next long text would count as more of the same overflow.
  typed(L"Booklet stapled");
  typed(L"Booklet stapled punched two copies");
  EXPECT_EQ(view.Boxes().size(), 2u) << "filled past the limit anew, it is told anew";
  // A name that fits says nothing.
  FieldLimitNotice fresh;
  // These 27 characters fit. The fresh notice matters: with the used one, silence could merely
  // mean that the person had been told before.
  view.SetText(kSaveName, L"Booklet stapled punched two");
  CheckTypedText(view, EN_UPDATE, kSaveName, kPresetNameChars, fresh);
  EXPECT_EQ(view.Boxes().size(), 2u);
  // Takes the definition back before def goes out of scope, so that later tests using kSaveName do
  // not meet it.
  SetEditFieldDef(kSaveName, nullptr);
}

TEST(SaveEasySet, IconsOfferTheStripWithIcon56ForLongStrips) {
  struct Case {
    int icons, selected;
    bool iconOn;
  };
  // Icon 56 exists only in strips of at least 57. A strip of 56 ends at index 55 and falls back to
  // icon 0, and an empty strip selects nothing and turns the icon off.
  for (const Case& c : {Case{80, 56, true}, Case{57, 56, true}, Case{56, 0, true}, Case{0, kNoItem, false}}) {
    SCOPED_TRACE(c.icons);
    RecordingDlgView view = SaveView();
    InitSaveEasySet(view, nullptr, false, c.icons);
    EXPECT_EQ(view.ItemCount(kSaveIconCombo), c.icons);
    EXPECT_EQ(view.GetSel(kSaveIconCombo), c.selected);
    EXPECT_EQ(view.GetCheck(kSaveIconCheck) == BST_CHECKED, c.iconOn);
    EXPECT_EQ(view.IsEnabled(kSaveIconCombo), c.iconOn);
    if (c.icons > 0) {
      EXPECT_EQ(view.ItemText(kSaveIconCombo, 12), L"012");
    }
  }
  RecordingDlgView view = SaveView();
  InitSaveEasySet(view, nullptr, false, 80);
  // The test changes the box and then calls the handler itself, standing in for the dialog's click
  // notification.
  view.SetCheck(kSaveIconCheck, BST_UNCHECKED);
  OnSaveIconChecked(view);
  EXPECT_FALSE(view.IsEnabled(kSaveIconCombo));
}

// Gives the save code the chain it starts from: context_.lParam leads to the session, its
// uipsParam to sheet_, and that to record_ and the printer handle. The links are plain pointers
// into members, so the fixture must stay alive while a test uses them.
class SaveOnPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the user's tree for this model first, so presets saved by an earlier test cannot turn
    // up in this one.
    DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
    doc_ = std::make_unique<DOCSESSION>();
    // The built-in defaults go in first because they fill the record; the fields below are then
    // changed on top of them.
    InitBuiltinOEMDev(&record_);
    record_.nDuplex = 2;
    record_.bNup = 1;
    record_.nNup = 1;
    doc_->head = {1, kSessionKindDocument};
    doc_->uipsParam = &sheet_;
    sheet_.pOEMDM = &record_;
    sheet_.hPrinter = OpenTestPrinter(kSaveDialogPrinter);
    context_.lParam = reinterpret_cast<LPARAM>(doc_.get());
    list_ = ListWithDefault(0, 1);
    // The texts are set before the tests call InitSaveEasySet, so they also rely on it leaving
    // name and comment alone.
    view_.SetText(kSaveName, L"Two-up");
    view_.SetText(kSaveComment, L"Both sides");
  }
  void TearDown() override { ClosePrinter(sheet_.hPrinter); }

  PresetStoreTarget Target() const { return {GetVendorWord(), kSaveDialogPrinter, kModelDriver}; }

  std::unique_ptr<DOCSESSION> doc_;
  OEMDEV record_{};
  OEMUIPSPARAM sheet_{};
  PAGECONTEXT context_{};
  ListPtr list_;
  RecordingDlgView view_ = SaveView();
};

TEST_F(SaveOnPrinter, APersonalPresetIsStoredAndBecomesTheChoice) {
  InitSaveEasySet(view_, list_.get(), false, 80);
  ASSERT_EQ(OnSaveEasySetOk(view_, &context_, list_.get(), Target()), IDOK);
  ASSERT_NE(list_->current, nullptr);
  EXPECT_STREQ(list_->current->header.name, L"Two-up");
  EXPECT_EQ(list_->current->kind, kPresetPersonal);
  EXPECT_EQ(list_->current->header.iconShown, 1);
  EXPECT_EQ(list_->current->header.iconIndex, 56);
  EXPECT_TRUE(view_.Boxes().empty());

  OEMDEV defaults{};
  InitBuiltinOEMDev(&defaults);
  // Reads the presets back through the printer instead of looking at list_, which shows that OK
  // stored the preset and did not just add it in memory.
  ListPtr stored(LoadPrinterEasySets(sheet_.hPrinter, defaults));
  const EasySetEntry* back = FindEasySet(stored.get(), L"Two-up", kPresetPersonal);
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->header.comment, L"Both sides");
  // The line breaks on both sides make this match a whole line, so a longer key ending in nDuplex
  // or a value such as 20 would not pass.
  EXPECT_NE(TextOf(*back).find(L"\r\nnDuplex=2\r\n"), std::wstring::npos);
}

TEST_F(SaveOnPrinter, OkRefusesWhatCannotBeSaved) {
  struct Case {
    const char* what;
    const WCHAR* name;
    bool shared;
    bool storable;
    int focus;
  };
  // "Mine 1" clashes with the personal preset SetUp put in the list. "Fresh" is a good name and
  // fails only through its target, which has no vendor word. A focus of 0 means the focus is not
  // checked.
  const Case cases[] = {
      {"empty name", L"", false, true, kSaveName},
      {"blanks only", L"   ", false, true, kSaveName},
      {"a line break a file could carry", L"x]\r\n[OEMDEV]", false, true, kSaveName},
      {"a control character", L"a\tb", false, true, kSaveName},
      {"a personal preset of that name", L"Mine 1", false, true, kSaveName},
      {"the store refuses", L"Fresh", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingDlgView view = SaveView();
    InitSaveEasySet(view, list_.get(), false, 80);
    view.SetText(kSaveName, c.name);
    view.SetCheck(kSaveSharing, c.shared ? BST_CHECKED : BST_UNCHECKED);
    const PresetStoreTarget target = c.storable ? Target() : PresetStoreTarget{nullptr, kSaveDialogPrinter, kModelDriver};
    EXPECT_EQ(OnSaveEasySetOk(view, &context_, list_.get(), target), 0);
    ASSERT_EQ(view.Boxes().size(), 1u);
    // The icon styles share bits, so the masked value is compared whole: a question icon (0x20) or
    // an error icon (0x10) would leave part of 0x30 but not equal it.
    EXPECT_EQ(view.Boxes()[0].style & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
    if (c.focus != 0) {
      EXPECT_EQ(view.FocusedControl(), c.focus);
    }
    // list_ is shared by all the cases, so these two checks also show that a refused save, even
    // one refused by the store, leaves no entry and no choice behind.
    EXPECT_EQ(CountEasySets(list_.get(), kPresetPersonal), 1);
    EXPECT_EQ(list_->current, nullptr);
  }
  // A shared preset may carry the name of a personal one.
  RecordingDlgView view = SaveView();
  // With administrator rights and only "Default" shared, Sharing starts checked, so this save goes
  // to the shared kind.
  InitSaveEasySet(view, list_.get(), true, 80);
  view.SetText(kSaveName, L"Mine 1");
  EXPECT_EQ(OnSaveEasySetOk(view, &context_, list_.get(), Target()), IDOK);
  EXPECT_EQ(list_->current->kind, kPresetShared);
}

// Captions are their keys and papers "Paper <id>"; the model offers nothing more.
class KeyTextSource final : public DetailSource {
 public:
  bool Feature(DevSwitch) const override { return false; }
  std::wstring Caption(const std::string& key) const override { return std::wstring(key.begin(), key.end()); }
  std::wstring OptionText(const char*, int32_t) const override { return {}; }
  std::wstring PaperName(int32_t id) const override { return L"Paper " + std::to_wstring(id); }
  std::wstring FormName(const WCHAR*) const override { return {}; }
  bool InchThousandths() const override { return false; }
  bool HasOption(const char*, int32_t) const override { return false; }
  int ColorSettingType() const override { return 0; }
  bool EmptySession() const override { return false; }
};

// Save Easy Set makes a preset that restores no part when picked; its
// detail view, opened later over other settings, still lists the paper,
// orientation and copies the preset was saved with.
TEST_F(SaveOnPrinter, TheDetailOfASavedPresetListsItsPaperOrientationAndCopies) {
  record_.nPaperSize = 5;
  record_.nOrientation = 2;
  record_.nCopies = 3;
  InitSaveEasySet(view_, list_.get(), false, 80);
  ASSERT_EQ(OnSaveEasySetOk(view_, &context_, list_.get(), Target()), IDOK);
  ASSERT_NE(list_->current, nullptr);
  for (uint8_t flag : list_->current->header.restoreFlags) EXPECT_EQ(flag, 0);

  // All three values differ from the saved ones, so a row taken from the current settings would
  // read "Paper 1" or "ES_Copies 7" and fail the search below.
  OEMDEV later = record_;
  later.nPaperSize = 1;
  later.nOrientation = 1;
  later.nCopies = 7;
  EditRow row;
  row.entry = list_->current;
  BuildEditRowDetail(row, sheet_.hPrinter, later);
  ASSERT_NE(row.detail, nullptr);
  const KeyTextSource source;
  std::vector<std::wstring> shown;
  for (const DetailRow& r : BuildDetailRows(DetailTab::Basic, *row.detail, source))
    shown.push_back(DetailCaption(r, source) + L" " + r.value[0]);
  // Rows are looked up by caption and first value, whatever their order and whatever else is
  // listed. The source returns keys as captions, so orientation 2 reads "ES_Landscape" and paper 5
  // "Paper 5", independent of the display language.
  for (const WCHAR* line : {L"ES_Orientation ES_Landscape", L"ES_PaperSize Paper 5", L"ES_Copies 3"}) {
    EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
  }
}

}  // namespace
