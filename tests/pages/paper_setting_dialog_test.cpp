// The Basic page's paper dialogs on a recording view: the trays' paper set
// row by row in the Paper Setting dialog (130) and the automatic tray's in
// Paper Settings - auto tray (164), through the rules, with Cancel putting
// the record back byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "common/devoption/library_defaults.h"
#include "common/devoption/media_type_lists.h"
#include "common/resid/control_ids.h"
#include "common/session/device_trays.h"
#include "common/settings/sheet_rules.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/pages/paper/paper_setting_dialog.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/constraints/paper_dialog_mark.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "framework/message_rows.h"
#include "page_fixture.h"

namespace {

constexpr int kTray1 = 257, kTray2 = 258, kTray3 = 259;
constexpr int kThin = 258, kThick1 = 259;

// The media lists the library keeps after attach, which name the paper of
// the device's trays, for the life of a test.
class LibraryMediaLists {
 public:
  explicit LibraryMediaLists(const DEVDESC* desc) : kept_(LibraryDefaults().mediaTypes) {
    if (XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF")) {
      lists_ = BuildMediaTypeLists(file, desc);
      XqfClose(file);
    }
    LibraryDefaults().mediaTypes = lists_;
  }
  ~LibraryMediaLists() {
    LibraryDefaults().mediaTypes = kept_;
    FreeMediaTypeLists(lists_);
  }
  LibraryMediaLists(const LibraryMediaLists&) = delete;
  LibraryMediaLists& operator=(const LibraryMediaLists&) = delete;

 private:
  MEDIATYPELISTS* kept_;
  MEDIATYPELISTS* lists_ = nullptr;
};

class PaperSettingTest : public ::testing::Test {
 protected:
  PaperSettingTest()
      : f({IDC_PAPERSET_DEVICE_GROUP, IDC_PAPERSET_DEVICE_TRAYS, IDC_PAPERSET_DEVSTATUS_COPY, IDC_PAPERSET_DEVICE_STATUS,
           IDC_PAPERSET_MEDIA_GROUP,
           IDC_PAPERSET_TYPE_LABEL, IDC_PAPERSET_TYPE, IDC_PAPERSET_WEIGHT_LABEL, IDC_PAPERSET_WEIGHT,
           IDC_PAPERSET_COLOR_LABEL, IDC_PAPERSET_COLOR, IDC_PAPERSET_HOLE_LABEL, IDC_PAPERSET_HOLE,
           IDC_PAPERSET_DEFAULT}) {
    lists.Add(IDC_PAPERSET_TRAYS);
    lists.Add(IDC_PAPERSET_DEVICE_TRAYS);
  }
  ~PaperSettingTest() override { PaperDialogMark() = PAPERDIALOGMARK{}; }

  PaperSettingDialog Open() {
    SnapshotForSubDialog(&f.page);
    PaperSettingDialog dialog(*f.env, lists, state);
    dialog.Init();
    return dialog;
  }
  // The rules refuse a tray: the sheet's own mark, as a pass leaves it.
  void Refuse(int trayValue) {
    ActiveConstraintMarks marks(&f.work());
    for (INTRAYROW* row = f.model.desc()->InTrayRows; row->head.keyword[0] != '\0'; ++row) {
      if (row->head.value == trayValue) SetRowConstrained(&row->head, 1);
    }
  }
  // Picks a media value in a combo as the user does, then the dialog acts.
  void Pick(PaperSettingDialog& dialog, int combo, LPARAM value) {
    f.Choose(combo, value);
    dialog.OnMedia(combo);
  }
  std::wstring Cell(int row, int column) const { return lists.Cell(IDC_PAPERSET_TRAYS, row, column); }

  PageFixture f;
  LibraryMediaLists media{f.model.desc()};
  RecordingReportList lists;
  PAPERSETTINGSTATE state;
};

TEST_F(PaperSettingTest, OpensOnTheFirstUsableTrayAndPutsTheTrayBackWhenClosed) {
  f.oem().nDefaultSource = kTrayAuto;
  f.oem().PTInfoEach[0].nPaperType2 = kThick1;
  PaperSettingDialog dialog = Open();
  // One row per tray but the automatic one, each with the texts of its media.
  ASSERT_EQ(lists.RowCount(IDC_PAPERSET_TRAYS), 5);
  EXPECT_EQ(Cell(0, 0), L"Tray 1");
  EXPECT_EQ(Cell(0, 1), L"Thick Paper 1");
  EXPECT_EQ(Cell(4, 0), L"Bypass Tray");
  EXPECT_EQ(lists.Find(IDC_PAPERSET_TRAYS)->headers,
            (std::vector<std::wstring>{L"Tray", L"Type", L"Weight", L"Color", L"Hole"}));
  int types = 0;
  for (const CMDROW* row = f.model.desc()->MediaTypeRows; row->head.keyword[0] != '\0'; ++row) ++types;
  EXPECT_EQ(f.view.ItemCount(IDC_PAPERSET_TYPE), types);

  EXPECT_EQ(lists.Selected(IDC_PAPERSET_TRAYS), 0);
  EXPECT_EQ(f.oem().nDefaultSource, kTray1) << "the rules see the tray being edited";
  EXPECT_EQ(ItemValue(f.view, IDC_PAPERSET_TYPE, f.view.GetSel(IDC_PAPERSET_TYPE)), kThick1);
  EXPECT_EQ(PaperDialogMark().open, kPaperDialogTrays);
  EXPECT_EQ(PaperDialogMark().keptInTray, kTrayAuto);
  dialog.Close();
  EXPECT_EQ(f.oem().nDefaultSource, kTrayAuto);
  EXPECT_EQ(PaperDialogMark().open, kPaperDialogNone);
}

TEST_F(PaperSettingTest, ARefusedCurrentTrayStartsOnTheNextUsableOne) {
  f.oem().nDefaultSource = kTray1;
  Refuse(kTray1);
  Refuse(kTray2);
  Open();
  EXPECT_EQ(lists.Selected(IDC_PAPERSET_TRAYS), 2);
  EXPECT_EQ(f.oem().nDefaultSource, kTray3);
}

// A tray with the warning icon tells why in its tip: the rules' reason for
// the tray, or, where they give none, that the rules refuse it.
TEST_F(PaperSettingTest, ARefusedTraysRowTellsWhy) {
  f.oem().nDefaultSource = kTray1;
  Refuse(kTray2);
  Refuse(kTray3);
  if (ITEMREASON* reason = GetItemReason(1006, kTray3)) wcscpy(reason->text, L"This tray is not installed.");
  PaperSettingDialog dialog = Open();
  EXPECT_EQ(dialog.RowTip(0), L"") << "a usable tray has no tip";
  EXPECT_EQ(dialog.RowTip(2), L"This tray is not installed.");
  EXPECT_EQ(dialog.RowTip(1), TooltipText(MessageRow(MsgBlock::ToolTip, 42).c_str())) << "the rules' general refusal";
  EXPECT_EQ(dialog.RowTip(9), L"") << "past the list";
  // The dialog's own rule passes see no tray list of the Basic page and
  // keep no reasons for it: the reasons it opened with still tell why.
  FreeItemReasons();
  EXPECT_EQ(dialog.RowTip(2), L"This tray is not installed.");
  dialog.Close();
  Refuse(kTray2);
  Refuse(kTray3);
  EXPECT_EQ(Open().RowTip(2), TooltipText(MessageRow(MsgBlock::ToolTip, 42).c_str()))
      << "opened again without reasons, the rules' general refusal";
}

TEST_F(PaperSettingTest, CancelPutsTheRecordBackByteForByte) {
  f.oem().nDefaultSource = kTray2;
  const OEMDEV before = f.oem();
  PaperSettingDialog dialog = Open();
  Pick(dialog, IDC_PAPERSET_TYPE, kThin);
  Pick(dialog, IDC_PAPERSET_COLOR, 3);
  dialog.OnRowSelected(0);
  Pick(dialog, IDC_PAPERSET_WEIGHT, 2);
  ASSERT_NE(std::memcmp(&f.oem(), &before, sizeof before), 0);
  // Cancel as the dialog procedure runs it: the snapshot, then the close.
  RestoreSubDialogSnapshot(&f.page);
  dialog.Close();
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
}

TEST_F(PaperSettingTest, OkKeepsTheTraysPaperAndTheTrayFromBefore) {
  f.oem().nDefaultSource = kTray2;
  f.oem().nMediaType = 1;
  PaperSettingDialog dialog = Open();
  Pick(dialog, IDC_PAPERSET_TYPE, kThin);
  EXPECT_EQ(f.oem().nMediaType, kThin) << "the rules see the media type chosen";
  EXPECT_EQ(Cell(1, 1), L"Thin Paper");
  ASSERT_TRUE(dialog.Ok());
  dialog.Close();
  EXPECT_EQ(f.oem().PTInfoEach[1].nPaperType2, kThin);
  EXPECT_EQ(f.oem().nMediaType, 1);
  EXPECT_EQ(f.oem().nDefaultSource, kTray2);
}

TEST_F(PaperSettingTest, AMediaValueTheRulesRefuseOrTheUserDeclinesComesBack) {
  f.oem().nDefaultSource = kTray1;
  for (const int answer : {kPassRefused, kPassDeclined}) {
    PaperSettingDialog dialog = Open();
    const int16_t type = f.oem().PTInfoEach[0].nPaperType2;
    const int16_t media = f.oem().nMediaType;
    const int16_t weight = f.oem().PTInfoEach[0].nPaperWeight;
    f.services.answers = {answer, answer};
    Pick(dialog, IDC_PAPERSET_TYPE, kThin);
    Pick(dialog, IDC_PAPERSET_WEIGHT, 3);
    EXPECT_EQ(f.oem().PTInfoEach[0].nPaperType2, type) << answer;
    EXPECT_EQ(f.oem().nMediaType, media) << answer;
    EXPECT_EQ(f.oem().PTInfoEach[0].nPaperWeight, weight) << answer;
    EXPECT_EQ(ItemValue(f.view, IDC_PAPERSET_TYPE, f.view.GetSel(IDC_PAPERSET_TYPE)), type) << answer;
    dialog.Close();
  }
}

TEST_F(PaperSettingTest, TrayChangesThroughTheRules) {
  f.oem().nDefaultSource = kTray1;
  PaperSettingDialog dialog = Open();
  // Declined: the old row again, and the next mouse selection is taken back once.
  f.services.answers = {kPassDeclined};
  dialog.OnRowSelected(1);
  EXPECT_EQ(lists.Selected(IDC_PAPERSET_TRAYS), 0);
  EXPECT_EQ(f.oem().nDefaultSource, kTray1);
  const size_t passes = f.services.ruleCalls.size();
  dialog.OnRowSelected(2);
  EXPECT_EQ(lists.Selected(IDC_PAPERSET_TRAYS), 0) << "taken back";
  EXPECT_EQ(f.services.ruleCalls.size(), passes) << "without a pass of the rules";
  dialog.OnRowSelected(2);
  EXPECT_EQ(f.services.ruleCalls.back(), 1006);
  EXPECT_EQ(f.oem().nDefaultSource, kTray3);
  // A key on the list clears the count: the next selection stands.
  f.services.answers = {kPassDeclined};
  dialog.OnRowSelected(1);
  EXPECT_EQ(f.oem().nDefaultSource, kTray3);
  dialog.OnListKey(false);
  dialog.OnRowSelected(1);
  EXPECT_EQ(f.oem().nDefaultSource, kTray2);

  // Refused: the tray stays chosen, its media controls are disabled until another.
  f.services.answers = {kPassRefused};
  dialog.OnListKey(true);
  dialog.OnRowSelected(3);
  EXPECT_FALSE(f.view.IsEnabled(IDC_PAPERSET_TYPE));
  EXPECT_FALSE(f.view.IsEnabled(IDC_PAPERSET_WEIGHT_LABEL));
  dialog.OnRowSelected(1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_PAPERSET_TYPE));
}

// A value the model has no choice for (a printer that answered nothing, or
// a code of another model) is never copied: the setting keeps its choice.
TEST_F(PaperSettingTest, DevStatusCopyNeverBlanksASetting) {
  f.oem().nDefaultSource = kTray1;
  PTINFO& tray1 = f.oem().PTInfoEach[0];
  tray1.nPaperType2 = 1;
  tray1.nPaperWeight = 1;
  tray1.nPaperColor = 1;
  DEVOPTTRAY reported{};
  std::strcpy(reported.szKey, "intray1");
  reported.nPaperType = 9999;
  reported.nPaperWeight = 9999;
  reported.nPaperColor = 9999;
  reported.nPaperPrePunched = 255;
  f.devOption().Tray[3] = reported;
  PaperSettingDialog dialog = Open();
  dialog.OnDevStatusCopy();
  EXPECT_EQ(tray1.nPaperType2, 1);
  EXPECT_EQ(tray1.nPaperWeight, 1);
  EXPECT_EQ(tray1.nPaperColor, 1);
  EXPECT_FALSE(Cell(0, 1).empty()) << "the tray list still names the type";
}

TEST_F(PaperSettingTest, DevStatusCopyTakesWhatTheDeviceKnows) {
  f.oem().nDefaultSource = kTray1;
  PTINFO& tray1 = f.oem().PTInfoEach[0];
  tray1.nPaperType2 = 1;
  tray1.nPaperWeight = 1;
  tray1.nPaperColor = 1;
  tray1.nPaperPrePunched = 0;
  DEVOPTTRAY reported{};
  std::strcpy(reported.szKey, "intray1");
  reported.nPaperType = kThick1;
  reported.nPaperWeight = -1;
  reported.nPaperColor = 4;
  reported.nPaperPrePunched = 255;
  f.devOption().Tray[3] = reported;
  // A row without a keyword is the tray of its place (the second: Tray 2).
  f.devOption().Tray[1] = DEVOPTTRAY{};
  f.devOption().Tray[1].nPaperType = kThin;
  f.devOption().Tray[1].nPaperWeight = -1;
  f.devOption().Tray[1].nPaperColor = -1;
  f.devOption().Tray[1].nPaperPrePunched = 1;
  PaperSettingDialog dialog = Open();
  ASSERT_STREQ(tray1.szKey, "InTray1");
  dialog.OnDevStatusCopy();
  EXPECT_EQ(f.oem().PTInfoEach[1].nPaperType2, kThin);
  EXPECT_EQ(f.oem().PTInfoEach[1].nPaperPrePunched, 1);
  EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 1, 3), L"Thin Paper") << "Tray, Size, Orientation, Type";
  EXPECT_EQ(tray1.nPaperType2, kThick1);
  EXPECT_EQ(tray1.nPaperWeight, 1) << "-1: the device does not know";
  EXPECT_EQ(tray1.nPaperColor, 4);
  EXPECT_EQ(tray1.nPaperPrePunched, 0) << "255: the device does not know";
  EXPECT_EQ(Cell(0, 1), L"Thick Paper 1");
  EXPECT_EQ(ItemValue(f.view, IDC_PAPERSET_COLOR, f.view.GetSel(IDC_PAPERSET_COLOR)), 4);
  EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 0, 0), L"Tray 1");
}

TEST_F(PaperSettingTest, TheModelDecidesWhichControlsShow) {
  DEVDESC* d = f.model.desc();
  d->Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType_DevStatus)] = 0;
  d->Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType)] = 3;
  PaperSettingDialog dialog = Open();
  EXPECT_FALSE(dialog.DeviceTraysShown());
  for (const int id : {IDC_PAPERSET_DEVICE_GROUP, IDC_PAPERSET_DEVICE_TRAYS, IDC_PAPERSET_DEVSTATUS_COPY,
                       IDC_PAPERSET_WEIGHT, IDC_PAPERSET_COLOR_LABEL, IDC_PAPERSET_HOLE}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
  }
  EXPECT_TRUE(f.view.IsVisible(IDC_PAPERSET_TYPE_LABEL));
  EXPECT_EQ(lists.Find(IDC_PAPERSET_TRAYS)->headers, (std::vector<std::wstring>{L"Tray", L"Type"}));

  f.RevokePermission();
  d->Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType)] = 1;
  Open();
  EXPECT_FALSE(f.view.IsEnabled(IDC_PAPERSET_TYPE));
  EXPECT_FALSE(f.view.IsEnabled(IDC_PAPERSET_DEVSTATUS_COPY));
}

TEST_F(PaperSettingTest, OkNeedsATrayAndChangesWithoutOneDoNothing) {
  for (INTRAYROW* row = f.model.desc()->InTrayRows; row->head.keyword[0] != '\0'; ++row) Refuse(row->head.value);
  const OEMDEV before = f.oem();
  PaperSettingDialog dialog = Open();
  EXPECT_EQ(lists.Selected(IDC_PAPERSET_TRAYS), kNoItem);
  Pick(dialog, IDC_PAPERSET_TYPE, kThin);
  dialog.OnDefault();
  EXPECT_FALSE(dialog.Ok());
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_EQ(f.view.Boxes()[0].text, L"Please select one tray.");
  dialog.Close();
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
}

TEST_F(PaperSettingTest, DefaultTakesTheDefaultRecordsPaperOfTheRow) {
  f.oem().nDefaultSource = kTray2;
  f.oem().PTInfoEach[1].nPaperType2 = kThick1;
  f.oem().PTInfoEach[1].nPaperColor = 5;
  PaperSettingDialog dialog = Open();
  f.services.ruleCalls.clear();
  dialog.OnDefault();
  const PTINFO& expected = f.model.builtin().PTInfoEach[1];
  EXPECT_EQ(f.oem().PTInfoEach[1].nPaperType2, expected.nPaperType2);
  EXPECT_EQ(f.oem().PTInfoEach[1].nPaperColor, expected.nPaperColor);
  EXPECT_TRUE(f.services.ruleCalls.empty()) << "no rules run";
  EXPECT_EQ(f.view.FocusedControl(), IDC_PAPERSET_DEFAULT);
}

// The device's trays in both paper dialogs are the InTray list the
// Configure page shows: its columns for the model's media dialog kind, a
// row per tray with the names of the device's paper, and the tray rows it
// names. A row that already names another of the model's trays keeps its
// tray: that tray's paper is not renamed into a stranger's.
TEST_F(PaperSettingTest, TheDevicesTraysAreTheInTrayList) {
  struct Case {
    int kind;
    std::vector<std::wstring> headers;
  };
  const std::vector<std::wstring> base = {L"Tray", L"Size", L"Orientation", L"Type"};
  const Case cases[] = {{1, {L"Tray", L"Size", L"Orientation", L"Type", L"Weight", L"Color", L"Hole"}},
                        {2, {L"Tray", L"Size", L"Orientation", L"Type", L"Color", L"Hole"}},
                        {3, base}};
  for (const Case& c : cases) {
    f.model.desc()->Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType)] = c.kind;
    for (const bool automatic : {false, true}) {
      f.devOption() = DEVOPTION{};
      std::strcpy(f.devOption().Tray[0].szKey, "InTray3");  // tray 3's paper, in the first row
      f.devOption().Tray[0].nPaperType = kThick1;
      f.devOption().Tray[0].nPaperDir = 2;
      f.devOption().Tray[1].nPaperType = kThin;
      if (automatic) {
        SnapshotForSubDialog(&f.page);
        PaperSettingAutoDialog(*f.env, lists).Init();
      } else {
        Open().Close();
      }
      const char* which = automatic ? "auto tray dialog, kind " : "tray dialog, kind ";
      EXPECT_EQ(lists.Find(IDC_PAPERSET_DEVICE_TRAYS)->headers, c.headers) << which << c.kind;
      ASSERT_EQ(lists.RowCount(IDC_PAPERSET_DEVICE_TRAYS), 5) << which << c.kind;
      EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 1, 0), L"Tray 2");
      EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 1, 3), L"Thin Paper") << which << c.kind;
      EXPECT_STREQ(f.devOption().Tray[1].szKey, "InTray2") << "the row of its place is named";
      EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 2, 2), L"Landscape") << which << c.kind;
      EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 2, 3), L"Thick Paper 1") << which << c.kind;
      EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 0, 3), L"") << "tray 1 has no row of its own";
      EXPECT_STREQ(f.devOption().Tray[0].szKey, "InTray3") << "tray 3's row keeps its tray";
      EXPECT_EQ(InTrayRowOf(lists.RowData(IDC_PAPERSET_DEVICE_TRAYS, 2)), 0);
      EXPECT_EQ(InTrayRowOf(lists.RowData(IDC_PAPERSET_DEVICE_TRAYS, 0)), -1);
      PaperDialogMark() = PAPERDIALOGMARK{};
    }
  }
}

// The device's trays in both dialogs say when they are not what the printer
// reported as the sheet opened: it was not asked, it did not answer, or a
// printer of another model answered, and the list holds the paper last
// recorded. When the session holds the
// printer's answer, the list shows that answer and says nothing more.
TEST_F(PaperSettingTest, TheDevicesTraysSayWhenThePrinterDidNotReportThem) {
  MessageRows rows;
  rows.Set(MsgBlock::Hint, {{442, L"not asked"}, {443, L"no answer"}, {445, L"another model"}});
  struct Case {
    int32_t read;
    const wchar_t* status;
  };
  const Case cases[] = {
      {kDeviceTraysNotAsked, L"not asked"},
      {kDeviceTraysNoAnswer, L"no answer"},
      {kDeviceTraysOtherModel, L"another model"},
      {kDeviceTraysAnswered, L""}};
  for (const Case& c : cases) {
    for (const bool automatic : {false, true}) {
      f.devOption() = DEVOPTION{};
      f.devOption().Tray[0].nPaperType = kThin;  // what the printer's record last held
      PERPAGEWORK& answer = *GetPerPageWork(&f.page);
      answer = PERPAGEWORK{};
      answer.filled = c.read;
      // Rows the printer's answer would hold; only an answer's are shown.
      std::strcpy(answer.trayRows[0].szKey, "InTray1");
      answer.trayRows[0].nPaperType = kThick1;
      f.view.SetText(IDC_PAPERSET_DEVICE_STATUS, L"left from before");
      if (automatic) {
        SnapshotForSubDialog(&f.page);
        PaperSettingAutoDialog(*f.env, lists).Init();
      } else {
        Open().Close();
      }
      const bool answered = c.read == kDeviceTraysAnswered;
      const std::string which = std::to_string(c.read) + (automatic ? ", auto tray dialog" : ", tray dialog");
      EXPECT_EQ(f.view.GetText(IDC_PAPERSET_DEVICE_STATUS), c.status) << which;
      EXPECT_EQ(f.view.IsVisible(IDC_PAPERSET_DEVICE_STATUS), !answered) << which;
      EXPECT_EQ(lists.Cell(IDC_PAPERSET_DEVICE_TRAYS, 0, 3), answered ? L"Thick Paper 1" : L"Thin Paper") << which;
      PaperDialogMark() = PAPERDIALOGMARK{};
    }
  }
  // Without the device's trays the dialog has no such line either.
  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType_DevStatus)] = 0;
  *GetPerPageWork(&f.page) = PERPAGEWORK{};
  Open().Close();
  EXPECT_FALSE(f.view.IsVisible(IDC_PAPERSET_DEVICE_STATUS));
}

// Which media details the paper dialogs show, by the model's media dialog
// kind and its media: the InTray list's answer.
TEST(InTrayMediaDetails, FollowTheKindAndTheModelsMedia) {
  ModelFixture model;
  DEVDESC* d = model.desc();
  struct Case {
    int kind, weight, colour, hole;
    bool tray, size, orient, type, w, c, h;
  };
  const Case cases[] = {
      {1, 1, 1, 1, true, false, false, true, true, true, true},
      {1, 0, 1, 0, true, false, false, true, false, true, false},
      {2, 1, 1, 1, true, false, false, true, false, true, true},
      {3, 1, 1, 1, true, false, false, true, false, false, false},
      {0, 1, 1, 1, false, false, false, false, false, false, false},
      {4, 1, 1, 1, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    d->Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType)] = c.kind;
    d->Switch[static_cast<size_t>(DevSwitch::MediaWeight)] = c.weight;
    d->Switch[static_cast<size_t>(DevSwitch::MediaColor)] = c.colour;
    d->Switch[static_cast<size_t>(DevSwitch::MediaPrePunched)] = c.hole;
    const bool want[] = {c.tray, c.size, c.orient, c.type, c.w, c.c, c.h};
    const char* keys[] = {"MediaTypeList_Tray", "MediaTypeList_Size",   "MediaTypeList_Orient", "MediaTypeList_Type",
                          "MediaTypeList_Weight", "MediaTypeList_Color", "MediaTypeList_Hole"};
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(InTrayList_IsMediaDetailColumn(*d, keys[k]), want[k]) << "kind " << c.kind << " " << keys[k];
    }
  }
  EXPECT_FALSE(InTrayList_IsMediaDetailColumn(EmptyDevDesc(), "MediaTypeList_Type"));
}

TEST_F(PaperSettingTest, TheAutomaticTrayDialogEditsItsOwnRecord) {
  PTINFO& automatic = f.oem().PTInfoAuto;
  automatic.nPaperType2 = kThick1;
  automatic.nPaperColor = 2;
  const int16_t media = f.oem().nMediaType;
  SnapshotForSubDialog(&f.page);
  PaperSettingAutoDialog dialog(*f.env, lists);
  dialog.Init();
  EXPECT_EQ(PaperDialogMark().open, kPaperDialogAutoTray);
  EXPECT_EQ(ItemValue(f.view, IDC_PAPERSET_TYPE, f.view.GetSel(IDC_PAPERSET_TYPE)), kThick1);
  EXPECT_EQ(ItemValue(f.view, IDC_PAPERSET_COLOR, f.view.GetSel(IDC_PAPERSET_COLOR)), 2);
  EXPECT_EQ(lists.RowCount(IDC_PAPERSET_DEVICE_TRAYS), 5);

  f.Choose(IDC_PAPERSET_TYPE, kThin);
  dialog.OnMedia(IDC_PAPERSET_TYPE);
  EXPECT_EQ(automatic.nPaperType2, kThin);
  EXPECT_EQ(f.oem().nMediaType, media) << "only the automatic tray's record";
  f.services.answers = {kPassRefused};
  f.Choose(IDC_PAPERSET_COLOR, 5);
  dialog.OnMedia(IDC_PAPERSET_COLOR);
  EXPECT_EQ(automatic.nPaperColor, 2);
  EXPECT_EQ(ItemValue(f.view, IDC_PAPERSET_COLOR, f.view.GetSel(IDC_PAPERSET_COLOR)), 2);

  dialog.OnDefault();
  EXPECT_EQ(automatic.nPaperType2, f.model.builtin().PTInfoAuto.nPaperType2);
  EXPECT_EQ(automatic.nPaperColor, f.model.builtin().PTInfoAuto.nPaperColor);
  dialog.Close();
  EXPECT_EQ(PaperDialogMark().open, kPaperDialogNone);
}

}  // namespace
