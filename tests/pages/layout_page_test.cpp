// The Layout page and its Style Setting dialog on a recording view.
#include <gtest/gtest.h>

#include <cstring>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/finishing/finish_page.h"
#include "dproc/uni/pages/layout/chapter_list.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/style_setting_dialog.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "page_fixture.h"

namespace {

// Drives a LayoutPage on a recording view: a test sets a control, passes the matching notification
// to Command, and then reads the OEMDEV record, the view's lists and the counters of the fixture's
// services. Setting a control alone stores nothing; the settings change when Command, Validate or
// the dialog's Ok takes them up. Sub-dialogs are functions registered by dialog id, and those for
// Style Setting build a StyleSettingDialog on the same env, so page and dialog share one record
// and one view. The plain tests at the end build their own PageFixture or only read tables.
class LayoutPageTest : public ::testing::Test {
 protected:
  LayoutPageTest()
      : f({IDC_LAYOUT_NUP, IDC_LAYOUT_NUP_OP, IDC_LAYOUT_NUP_STYLE, IDC_LAYOUT_DOUBLE_SIDES_LABEL,
           IDC_LAYOUT_DOUBLE_SIDES, IDC_LAYOUT_ROTATE180, IDC_LAYOUT_DEFAULT, IDC_STYLE_PAGE_ORDER, IDC_STYLE_BORDER,
           IDC_LAYOUT_COMBINATION, IDC_LAYOUT_COMBINATION_OP, IDC_LAYOUT_SKIP_BLANK, IDC_LAYOUT_CHAPTER,
           IDC_LAYOUT_CHAPTER_PAGES, IDC_LAYOUT_CHAPTER_EXAMPLE, IDC_LAYOUT_ADHESIVE_BIND, IDC_LAYOUT_BOOKLET_SETTING,
           IDC_LAYOUT_BINDING_EDGE_LABEL, IDC_LAYOUT_BINDING_EDGE, IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_BINDING_MARGIN,
           IDC_LAYOUT_IMAGE_SHIFT, IDC_LAYOUT_IMAGE_SHIFT_SETTING, IDC_LAYOUT_PRINT_POSITION, IDC_STYLE_NUP_LABEL,
           IDC_STYLE_PAGE_ORDER_LABEL, IDC_STYLE_BORDER_KIND, IDC_STYLE_POSTER_MARGIN, IDC_STYLE_BORDER_STOP}),
        layout(*f.env) {
    // Init comes before Refresh, as in the tests that set up a page again by hand.
    layout.Init();
    layout.Refresh();
    // Drops the calls recorded during setup, so that a test counts only what its own steps cause.
    f.view.ClearCalls();
  }
  // Takes the id as an int, the type the control ids have in the tests' lists, and narrows it to
  // the WORD of a notification. The page's answer in keep is thrown away.
  void Command(WORD code, int id) {
    bool keep = false;
    layout.Command(code, static_cast<WORD>(id), &keep);
  }

  // Must stay above layout: members are built in the order of declaration, and layout is
  // constructed from *f.env. In reverse, the page is also destroyed before the fixture it refers
  // to.
  PageFixture f;
  LayoutPage layout;
};

// Gives the values behind the entries in list order. Tests compare these and not row numbers,
// because the two differ: in the pages per sheet list the value 7 sits on row 5, as there is no 6.
std::vector<LPARAM> Values(const RecordingDlgView& v, int id) { return ListValues(v, id); }

TEST_F(LayoutPageTest, ListsFollowTheModel) {
  // The model makes posters and the driver makes booklets.
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_NUP_OP), (std::vector<LPARAM>{1, 2, 3, 4, 5, 7, 8, 9}));
  // Here too row and value are one apart, so row 1 below is the entry with value 2.
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_DOUBLE_SIDES), (std::vector<LPARAM>{1, 2, 3}));
  EXPECT_EQ(f.view.ItemText(IDC_LAYOUT_DOUBLE_SIDES, 1), L"2-sided");
  // The list is enabled exactly when pages per sheet is on, whichever way the fixture's record
  // starts.
  EXPECT_EQ(f.view.IsEnabled(IDC_LAYOUT_NUP_OP), f.oem().bNup != 0);
}

// Follows one choice through the page, its dialog and Validate. The steps build on each other: the
// box turns the list on, the list sets the number of pages, and that number decides which orders
// the dialog offers.
TEST_F(LayoutPageTest, FourUpInAnOrderTwoSided) {
  f.view.SetCheck(IDC_LAYOUT_NUP, BST_CHECKED);
  Command(BN_CLICKED, IDC_LAYOUT_NUP);
  EXPECT_TRUE(f.view.IsEnabled(IDC_LAYOUT_NUP_OP));
  // Choose picks an entry by its value; 2 is the entry for four pages.
  f.Choose(IDC_LAYOUT_NUP_OP, 2);
  Command(CBN_SELENDOK, IDC_LAYOUT_NUP_OP);
  EXPECT_EQ(f.oem().nNup, 2);
  EXPECT_GE(f.oem().nPageLayout, 4) << "four pages take an order of their class";

  // The Style Setting dialog offers the four orders of four pages and more.
  f.services.dialogs[kStyleSettingDialog] = [&] {
    // Built only when the page opens the dialog, so its Init already finds nNup at 2 in the shared
    // record.
    StyleSettingDialog dialog(*f.env);
    dialog.Init();
    EXPECT_EQ(Values(f.view, IDC_STYLE_PAGE_ORDER), (std::vector<LPARAM>{4, 5, 6, 7}));
    f.Choose(IDC_STYLE_PAGE_ORDER, 5);
    f.view.SetCheck(IDC_STYLE_BORDER, BST_CHECKED);
    // The page learns of the result only through this return value, so a failed Ok has to be
    // reported as a cancel.
    return dialog.Ok() ? INT_PTR{IDOK} : INT_PTR{IDCANCEL};
  };
  Command(BN_CLICKED, IDC_LAYOUT_NUP_STYLE);
  EXPECT_EQ(f.oem().nPageLayout, 5);
  EXPECT_EQ(f.oem().bNupBorder_ui, 1);

  f.Choose(IDC_LAYOUT_DOUBLE_SIDES, 2);
  Command(CBN_SELENDOK, IDC_LAYOUT_DOUBLE_SIDES);
  // The choice must land in two places, the driver's own nDuplex and the public dmDuplex, where 2
  // corresponds to DMDUP_VERTICAL.
  EXPECT_EQ(f.oem().nDuplex, 2);
  EXPECT_EQ(f.dm.dmDuplex, DMDUP_VERTICAL);

  // Zero means that the page may be left. The fields for the renderer are read after this call,
  // while the dialog's own choice was seen in bNupBorder_ui before it.
  EXPECT_EQ(layout.Validate(), 0);
  EXPECT_EQ(f.oem().bNupBorder, 1) << "the border line reaches the renderer's N-up details";
  EXPECT_EQ(f.oem().byNupPages, 1);
}

// Refuses two choices in a row, each through an answer scripted beforehand. The counters are read
// once at the end and so cover both attempts.
TEST_F(LayoutPageTest, RefusedDuplexAndDeclinedNupLeaveNoTrace) {
  const OEMDEV before = f.oem();
  f.services.answers = {101};
  // The view already shows the new entry before the page hears of it, so a refusal has to undo the
  // selection as well as leave the record alone.
  f.Choose(IDC_LAYOUT_DOUBLE_SIDES, 3);
  Command(CBN_SELENDOK, IDC_LAYOUT_DOUBLE_SIDES);
  EXPECT_EQ(f.oem().nDuplex, before.nDuplex);
  // GetSel returns a row, which ItemValue turns into the value that can be compared with the
  // record.
  EXPECT_EQ(ItemValue(f.view, IDC_LAYOUT_DOUBLE_SIDES, f.view.GetSel(IDC_LAYOUT_DOUBLE_SIDES)), before.nDuplex);
  // A choice held back while the question was open must not remain held after the refusal.
  EXPECT_EQ(f.work().viewHold.doubleSides.held, 0);

  f.services.answers = {100};
  f.Choose(IDC_LAYOUT_NUP_OP, 4);
  Command(CBN_SELENDOK, IDC_LAYOUT_NUP_OP);
  EXPECT_EQ(f.oem().nNup, before.nNup);
  EXPECT_EQ(f.SheetChanges(), 0);
  EXPECT_EQ(f.services.presetResets, 0);
}

// Validate returns the id of the control that keeps the page, or 0 when nothing does.
TEST_F(LayoutPageTest, LeavingNeedsAChoiceOnlyInListsThePageShows) {
  f.oem().bNup = 1;
  layout.Refresh();
  f.view.SetSel(IDC_LAYOUT_NUP_OP, kNoItem);
  EXPECT_EQ(layout.Validate(), IDC_LAYOUT_NUP_OP);
  // A list the model does not show never keeps the page.
  f.view.Show(IDC_LAYOUT_NUP_OP, false);
  // Both lists now lack a selection and both are hidden, so a result of 0 shows that visibility is
  // what exempts them.
  f.view.SetSel(IDC_LAYOUT_DOUBLE_SIDES, kNoItem);
  f.view.Show(IDC_LAYOUT_DOUBLE_SIDES, false);
  EXPECT_EQ(layout.Validate(), 0);
}

// The registered function plays the whole life of a cancelled dialog: snapshot, changes, restore,
// IDCANCEL.
TEST_F(LayoutPageTest, StyleSettingCancelRestoresTheRecordByteForByte) {
  f.oem().bNup = 1;
  f.oem().nNup = 1;
  const OEMDEV before = f.oem();
  f.services.dialogs[kStyleSettingDialog] = [&] {
    // Has to come before the dialog touches the record, since the restore below returns to the
    // state saved here.
    SnapshotForSubDialog(&f.page);
    StyleSettingDialog dialog(*f.env);
    dialog.Init();
    EXPECT_EQ(f.view.ItemCount(IDC_STYLE_PAGE_ORDER), 2) << "two pages on portrait paper";
    f.view.SetSel(IDC_STYLE_PAGE_ORDER, 1);
    f.view.SetCheck(IDC_STYLE_BORDER, BST_CHECKED);
    // Ok is run although the dialog ends as cancelled, so that the restore has stored changes to
    // take back.
    dialog.Ok();
    RestoreSubDialogSnapshot(&f.page);
    return INT_PTR{IDCANCEL};
  };
  Command(BN_CLICKED, IDC_LAYOUT_NUP_STYLE);
  // Compares the whole record and not chosen fields, so a setting added later is covered too.
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
  EXPECT_EQ(f.SheetChanges(), 0);
}

TEST_F(LayoutPageTest, ControlsOfFeaturesTheModelLacksAreHidden) {
  // The model makes no 2-in-1 sheets in the engine and no adhesive binding;
  // skipping blank pages belongs to the printer's defaults only.
  for (int id : {IDC_LAYOUT_COMBINATION, IDC_LAYOUT_COMBINATION_OP, IDC_LAYOUT_ADHESIVE_BIND, IDC_LAYOUT_SKIP_BLANK}) {
    // Both states are checked because hiding a window does not disable it; in a Windows dialog the
    // access key of a hidden control can still reach it.
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
  for (int id : {IDC_LAYOUT_CHAPTER, IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_IMAGE_SHIFT, IDC_LAYOUT_PRINT_POSITION,
                 IDC_LAYOUT_BOOKLET_SETTING}) {
    EXPECT_TRUE(f.view.IsVisible(id)) << id;
  }
}

TEST_F(LayoutPageTest, BindingEdgesFollowTheModelsSidesInItsOrder) {
  // These four values are sides of the sheet, 15 being the left one, unlike the long and short
  // edges 0 to 7 that another model setting brings.
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_BINDING_EDGE), (std::vector<LPARAM>{14, 15, 16, 17}));
  EXPECT_EQ(f.view.ItemText(IDC_LAYOUT_BINDING_EDGE, 1), L"Left");

  // A model that lists only its left and top sides, top first.
  OPTIONITEM144 rows[3] = {};
  // Only two of the three rows are filled. The last stays zeroed and closes the list, since no
  // count goes with the pointer.
  rows[0].head = {sizeof(OPTIONITEM144), "TopBinding", 17, 0, 0, 0};
  wcscpy(rows[0].name, L"Top side");
  rows[1].head = {sizeof(OPTIONITEM144), "leftbinding", 15, 0, 0, 0};
  wcscpy(rows[1].name, L"Left side");
  // The fixture outlives the test body but rows does not, so the descriptor gets its own pointer
  // back at the end.
  OPTIONITEM144* saved = f.model.desc()->BindingEdgeMFPRows;
  f.model.desc()->BindingEdgeMFPRows = rows;
  // 14 is not among the two sides listed above, so Refresh has to replace it: the first entry is
  // 17, the top side.
  f.oem().nBinding = 14;
  layout.Refresh();
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_BINDING_EDGE), (std::vector<LPARAM>{17, 15}));
  EXPECT_EQ(f.view.ItemText(IDC_LAYOUT_BINDING_EDGE, 0), L"Top side");
  EXPECT_EQ(f.oem().nBinding, 17) << "a stored side the list lacks takes the first entry";
  f.model.desc()->BindingEdgeMFPRows = saved;
}

// With this switch on, the list offers edges relative to the sheet. Upright paper without pages
// per sheet gives 0, 1, 6 and 7; the turned sheet gives 2, 3, 4 and 5, and the stored code must
// move with it, here from 0 to 2.
TEST_F(LayoutPageTest, LongAndShortEdgesTurnWithTheSheet) {
  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::BindingEdge)] = 1;
  f.oem().nOrientation = 1;
  f.oem().bNup = 0;
  f.oem().nBinding = 0;
  layout.Refresh();
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_BINDING_EDGE), (std::vector<LPARAM>{0, 1, 6, 7}));
  // Pages per sheet goes on first, then its list is set to 1, which is two pages; the edges are
  // read after both steps.
  f.view.SetCheck(IDC_LAYOUT_NUP, BST_CHECKED);
  Command(BN_CLICKED, IDC_LAYOUT_NUP);
  f.Choose(IDC_LAYOUT_NUP_OP, 1);
  Command(CBN_SELENDOK, IDC_LAYOUT_NUP_OP);
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_BINDING_EDGE), (std::vector<LPARAM>{2, 3, 4, 5})) << "2up turns the sheet";
  EXPECT_EQ(f.oem().nBinding, 2) << "a long edge stays a long edge";
  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::BindingEdge)] = 0;
}

// An accepted list is sorted and its neighbours are joined: "3,2,1" becomes "1-3". A refused one
// must name its reason: "1-5,3-8" reports the pages 3-5 that both ranges hold, while malformed
// text, such as a leading zero, a space or an empty entry, is answered with the sample
// "1,5,10-12".
TEST_F(LayoutPageTest, ChapterListsAreCheckedAndRewritten) {
  struct CASE {
    const wchar_t* typed;
    const wchar_t* stored;  // null: refused
    const wchar_t* told;    // a part of the message
  };
  // The limits are tried from both sides where it matters: "1-30" passes and "1-31" is refused
  // with the 30 in its message, and 10000 is refused with 9999.
  const CASE cases[] = {
      {L"6-10,2,4", L"2,4,6-10", nullptr}, {L"3,2,1", L"1-3", nullptr},       {L"1-30", L"1-30", nullptr},
      {L"1-5,3-8", nullptr, L"3-5"},       {L"0", nullptr, L"1,5,10-12"},    {L"05", nullptr, L"1,5,10-12"},
      {L"1,,2", nullptr, L"1,5,10-12"},    {L"1-", nullptr, L"1,5,10-12"},   {L"1, 2", nullptr, L"1,5,10-12"},
      {L"10000", nullptr, L"9999"},        {L"1-31", nullptr, L"30"},        {L"", nullptr, L"1,5,10-12"},
  };
  for (const CASE& c : cases) {
    // CheckChapterList rewrites its argument, so it works on a copy and the typed text stays
    // available for the failure output.
    std::wstring text = c.typed;
    // New for each case, so that a message from an earlier refusal cannot satisfy the search
    // below.
    BOXTEXTS message;
    const bool ok = CheckChapterList(&text, &message);
    EXPECT_EQ(ok, c.stored != nullptr) << c.typed;
    if (c.stored != nullptr) {
      EXPECT_EQ(text, c.stored) << c.typed;
    }
    if (c.told != nullptr) {
      // Looks only for the telling part, which leaves the rest of the wording free to change.
      EXPECT_NE(message.text.find(c.told), std::wstring::npos) << c.typed;
    }
  }
}

TEST_F(LayoutPageTest, ChapterTextIsCutWithoutSplittingACharacter) {
  // A fixed rule in place of the system's code page makes the result the same on every machine.
  // The second byte used below, 0xA0, passes it as well, so a byte cannot be judged alone but only
  // by walking from the start.
  auto lead = [](BYTE b) { return b >= 0x81; };
  const std::string singles(170, '1');
  // With single bytes only, the cut falls exactly on the limit of 160.
  EXPECT_EQ(ChapterCutLength(singles, kChapterBytes, lead), 160u);
  // A double-byte character on bytes 159 and 160 is left out whole.
  const std::string straddling = std::string(159, '1') + "\x82\xA0" + "22";
  // Cutting at 160 would keep the first byte at offset 159 and lose the second at offset 160, so
  // the length falls back to 159.
  EXPECT_EQ(ChapterCutLength(straddling, kChapterBytes, lead), 159u);
  const std::string fitting = std::string(158, '1') + "\x82\xA0" + "22";
  // One digit fewer puts the pair on offsets 158 and 159; it ends at the limit and is kept.
  EXPECT_EQ(ChapterCutLength(fitting, kChapterBytes, lead), 160u);

  // The page puts the cut text back as the user types.
  f.view.SetText(IDC_LAYOUT_CHAPTER_PAGES, std::wstring(170, L'1'));
  // EN_UPDATE is sent before an edit control redraws, so the text can be shortened before the
  // excess is seen.
  Command(EN_UPDATE, IDC_LAYOUT_CHAPTER_PAGES);
  EXPECT_EQ(f.view.GetText(IDC_LAYOUT_CHAPTER_PAGES).size(), kChapterBytes);
  // The page's own rewriting of the text must not count as a second change.
  EXPECT_EQ(f.SheetChanges(), 1);
}

TEST_F(LayoutPageTest, LeavingStoresTheChapterListOrKeepsThePageOnIt) {
  // A recognisable stored list, to tell whether the refused text has overwritten it.
  std::strcpy(f.oem().szChapterPage, "1");
  f.view.SetCheck(IDC_LAYOUT_CHAPTER, BST_CHECKED);
  Command(BN_CLICKED, IDC_LAYOUT_CHAPTER);
  EXPECT_TRUE(f.view.IsEnabled(IDC_LAYOUT_CHAPTER_PAGES));
  f.view.SetText(IDC_LAYOUT_CHAPTER_PAGES, L"1-5,3-8");
  EXPECT_EQ(layout.Validate(), IDC_LAYOUT_CHAPTER_PAGES);
  // Stops the test here if there is no box, since the next line reads the first one.
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_EQ(f.view.Boxes()[0].style, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_STREQ(f.oem().szChapterPage, "1") << "a refused list keeps the stored one";
  f.view.SetText(IDC_LAYOUT_CHAPTER_PAGES, L"6-10,2,4");
  // Leaving with a good list rewrites both sides: the record and the edit control end up with the
  // same sorted text.
  EXPECT_EQ(layout.Validate(), 0);
  EXPECT_STREQ(f.oem().szChapterPage, "2,4,6-10");
  EXPECT_EQ(f.view.GetText(IDC_LAYOUT_CHAPTER_PAGES), L"2,4,6-10");
}

// Duplex value 3 is the booklet the driver makes. Choosing it switches off the binding shift with
// its edge and margin, switches on the booklet settings, and overwrites the back cover's tray 4
// with the front cover's 2.
TEST_F(LayoutPageTest, DriverBookletTakesTheBindingMarginAndTheCoverTray) {
  f.oem().bBinding = 1;
  f.oem().bFrontCover = 1;
  f.oem().nFrontCoverTray = 2;
  f.oem().nBackCoverTray = 4;
  // The record was filled behind the page's back; Refresh brings the controls in line before their
  // state is checked.
  layout.Refresh();
  EXPECT_TRUE(f.view.IsEnabled(IDC_LAYOUT_BINDING_MARGIN));
  EXPECT_FALSE(f.view.IsEnabled(IDC_LAYOUT_BOOKLET_SETTING));
  f.Choose(IDC_LAYOUT_DOUBLE_SIDES, 3);
  Command(CBN_SELENDOK, IDC_LAYOUT_DOUBLE_SIDES);
  EXPECT_EQ(f.oem().nDuplex, 3);
  EXPECT_EQ(f.oem().bBinding, 0);
  EXPECT_EQ(f.view.GetCheck(IDC_LAYOUT_BINDING_SHIFT), BST_UNCHECKED);
  for (int id : {IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_BINDING_EDGE, IDC_LAYOUT_BINDING_MARGIN}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
  EXPECT_TRUE(f.view.IsEnabled(IDC_LAYOUT_BOOKLET_SETTING));
  EXPECT_EQ(f.oem().nBackCoverTray, 2) << "the booklet's cover sheet comes from the front cover's tray";
  // Without a binding edge chosen the booklet still leaves the page.
  f.view.SetSel(IDC_LAYOUT_BINDING_EDGE, kNoItem);
  EXPECT_EQ(layout.Validate(), 0);
  EXPECT_EQ(f.oem().byNupPages, 0);
}

TEST_F(LayoutPageTest, EachSettingButtonOpensItsDialog) {
  const std::pair<int, int> buttons[] = {{IDC_LAYOUT_BINDING_MARGIN, kBindingMarginDialog},
                                         {IDC_LAYOUT_IMAGE_SHIFT_SETTING, kImageShiftDialog},
                                         {IDC_LAYOUT_BOOKLET_SETTING, kBookletSettingDialog},
                                         {IDC_LAYOUT_PRINT_POSITION, kPrintPositionDialog}};
  for (const auto& [button, dialog] : buttons) {
    // The list of dialogs run is emptied on each turn so that it can be compared whole; the sheet
    // changes keep adding up and are compared with the count taken before the click.
    f.services.dialogsRun.clear();
    f.services.dialogs[dialog] = [] { return INT_PTR{IDOK}; };
    const int before = f.SheetChanges();
    Command(BN_CLICKED, button);
    EXPECT_EQ(f.services.dialogsRun, std::vector<int>{dialog});
    EXPECT_EQ(f.SheetChanges(), before + 1) << "OK marks the sheet changed";
  }
}

// Poster value 7 is stored while pages per sheet is off and scaling is manual, so the question
// comes as soon as the box is checked and not when an entry is chosen.
TEST_F(LayoutPageTest, PosterAtAManualZoomIsAskedFirst) {
  f.oem().bNup = 0;
  f.oem().nNup = 7;
  f.oem().bScaleAuto = 0;
  layout.Refresh();
  // The answer has to be in place before the command, because the page asks during it.
  f.view.ScriptAnswer(IDNO);
  f.view.SetCheck(IDC_LAYOUT_NUP, BST_CHECKED);
  Command(BN_CLICKED, IDC_LAYOUT_NUP);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_EQ(f.oem().bNup, 0) << "No keeps pages per sheet off";
  EXPECT_EQ(f.view.GetCheck(IDC_LAYOUT_NUP), BST_UNCHECKED);
  f.view.ScriptAnswer(IDYES);
  // The box must be checked again, as the answer No has cleared it.
  f.view.SetCheck(IDC_LAYOUT_NUP, BST_CHECKED);
  Command(BN_CLICKED, IDC_LAYOUT_NUP);
  EXPECT_EQ(f.oem().bNup, 1);
  EXPECT_EQ(f.oem().nNup, 1) << "Yes prints 2 pages per sheet instead";
}

// Default compares before it acts: equal settings leave the sheet unmarked, and differing ones are
// replaced with a single change counted.
TEST_F(LayoutPageTest, DefaultEqualToTheSettingsChangesNothing) {
  const OEMDEV* d = GetDefaultOEMDev(&f.page);
  ASSERT_NE(d, nullptr);
  f.oem() = *d;
  layout.Refresh();
  // Clears what the Refresh above recorded, so that the zero below speaks for the button alone.
  f.view.ClearCalls();
  Command(BN_CLICKED, IDC_LAYOUT_DEFAULT);
  EXPECT_EQ(f.SheetChanges(), 0);
  // Changed in the record without a Refresh, so the button has to notice the difference there and
  // not in the controls.
  f.oem().bImgShift = 1;
  f.oem().nDuplex = 2;
  Command(BN_CLICKED, IDC_LAYOUT_DEFAULT);
  EXPECT_EQ(f.oem().bImgShift, d->bImgShift);
  EXPECT_EQ(f.oem().nDuplex, d->nDuplex);
  EXPECT_EQ(f.SheetChanges(), 1);
}

// Walks one open dialog through three kinds, 2 pages, 4 pages and a poster, and checks that lists,
// visible rows and stored values change together.
TEST_F(LayoutPageTest, StyleSettingFollowsTheKindOfPagesPerSheet) {
  f.oem().bNup = 1;
  f.oem().nNup = 1;
  f.oem().nOrientation = 1;
  f.oem().nPageLayout = 1;
  // Used directly and not through the page, so the record carries the dialog's changes with no
  // snapshot around them.
  StyleSettingDialog dialog(*f.env);
  dialog.Init();
  EXPECT_EQ(Values(f.view, IDC_STYLE_PAGE_ORDER), (std::vector<LPARAM>{0, 1})) << "2 pages on portrait paper";
  EXPECT_FALSE(f.view.IsVisible(IDC_STYLE_POSTER_MARGIN));
  // 4 pages per sheet in the dialog: the orders of four pages, and the
  // stored order becomes one of them.
  f.Choose(IDC_STYLE_NUP, 2);
  dialog.Command(CBN_SELENDOK, IDC_STYLE_NUP);
  EXPECT_EQ(f.oem().nNup, 2);
  EXPECT_EQ(Values(f.view, IDC_STYLE_PAGE_ORDER), (std::vector<LPARAM>{4, 5, 6, 7}));
  // The stored order 1 belongs to two pages and is missing from the new list, so its first entry,
  // 4, takes its place.
  EXPECT_EQ(f.oem().nPageLayout, 4);
  // In the cases tested here the number after the colon is 64865 plus the chosen list value: 2
  // gives 64867.
  EXPECT_EQ(f.services.hostItems.back(), L"16:64867") << "the host's N-up item follows";

  EXPECT_TRUE(f.view.IsVisible(IDC_STYLE_BORDER_STOP));
  // A poster shows only its paste margin line (the Border Line row goes with
  // its stop icon), and OK stores it alone.
  f.Choose(IDC_STYLE_NUP, 8);
  dialog.Command(CBN_SELENDOK, IDC_STYLE_NUP);
  EXPECT_TRUE(f.view.IsVisible(IDC_STYLE_POSTER_MARGIN));
  for (int id : {IDC_STYLE_PAGE_ORDER, IDC_STYLE_BORDER, IDC_STYLE_BORDER_KIND, IDC_STYLE_BORDER_STOP}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
  }
  f.view.SetCheck(IDC_STYLE_POSTER_MARGIN, BST_CHECKED);
  // The order list is hidden for a poster, so Ok must succeed even with nothing selected in it.
  f.view.SetSel(IDC_STYLE_PAGE_ORDER, kNoItem);
  EXPECT_TRUE(dialog.Ok());
  EXPECT_EQ(f.oem().nPosterMarginLine, 1);
  EXPECT_EQ(f.oem().byPosterPages, 3);
}

TEST_F(LayoutPageTest, WithoutPermissionNoListedControlIsEverEnabled) {
  // The constructor has already set up the page with permission, so Init and Refresh run again
  // after it is taken away.
  f.RevokePermission();
  layout.Init();
  layout.Refresh();
  f.view.SetCheck(IDC_LAYOUT_NUP, BST_CHECKED);
  // Called directly to pass a null flag, which the page has to accept, and to show that checking
  // the box does not turn the list on.
  layout.Command(BN_CLICKED, IDC_LAYOUT_NUP, nullptr);
  // A notification of one of its controls enabled a list again.
  f.view.Enable(IDC_LAYOUT_DOUBLE_SIDES, true);
  // Run after the list was enabled by hand, this pass must disable it again along with the others.
  WithholdLayoutControls(f.view, f.env->context);
  for (int id : {IDC_LAYOUT_NUP, IDC_LAYOUT_NUP_OP, IDC_LAYOUT_DOUBLE_SIDES, IDC_LAYOUT_BINDING_EDGE,
                 IDC_LAYOUT_CHAPTER_PAGES, IDC_LAYOUT_PRINT_POSITION, IDC_LAYOUT_DEFAULT}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
}

// The snapshot covers the record only. The host's item was changed from within the dialog, so
// after a cancel the page itself has to send the value that fits the restored record.
TEST_F(LayoutPageTest, CancelledStyleSettingPutsTheHostsNupItemBack) {
  f.oem().bNup = 1;
  f.oem().nNup = 1;
  layout.Refresh();
  f.services.dialogs[kStyleSettingDialog] = [&] {
    SnapshotForSubDialog(&f.page);
    StyleSettingDialog dialog(*f.env);
    dialog.Init();
    f.Choose(IDC_STYLE_NUP, 4);
    dialog.Command(CBN_SELENDOK, IDC_STYLE_NUP);
    // Shows that the host did follow the dialog first; without this the check after the cancel
    // could pass with nothing to undo.
    EXPECT_EQ(f.services.hostItems.back(), L"16:64869");
    RestoreSubDialogSnapshot(&f.page);
    return INT_PTR{IDCANCEL};
  };
  const int hintsBefore = f.services.hintCalls;
  Command(BN_CLICKED, IDC_LAYOUT_NUP_STYLE);
  EXPECT_EQ(f.oem().nNup, 1);
  EXPECT_EQ(f.services.hostItems.back(), L"16:64866") << "2 pages per sheet again";
  // The dialog took the stop icons' tip windows: a pass over the whole page
  // gives them their reasons again, and the hints follow.
  ASSERT_FALSE(f.services.ruleCalls.empty());
  // The last call counts, with 0 standing for the pass over the whole page, so a later pass for a
  // single control would fail here.
  EXPECT_EQ(f.services.ruleCalls.back(), 0);
  EXPECT_GT(f.services.hintCalls, hintsBefore);
}

// A model without a feature hides its controls with the stop icon beside
// them.
TEST(LayoutPageFeatures, MissingFeaturesHideTheirStopIconsToo) {
  // Not built on LayoutPageTest, whose constructor runs Init before a test could switch a feature
  // off.
  struct CASE {
    DevSwitch feature;
    std::vector<int> ids;
  };
  const CASE cases[] = {
      {DevSwitch::Chapter,
       {IDC_LAYOUT_CHAPTER, IDC_LAYOUT_CHAPTER_PAGES, IDC_LAYOUT_CHAPTER_EXAMPLE, IDC_LAYOUT_CHAPTER_STOP}},
      {DevSwitch::BindingShift, {IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_BINDING_MARGIN, IDC_LAYOUT_BINDING_EDGE_STOP}},
      {DevSwitch::ImageShift, {IDC_LAYOUT_IMAGE_SHIFT, IDC_LAYOUT_IMAGE_SHIFT_SETTING, IDC_LAYOUT_IMAGE_SHIFT_STOP}},
  };
  for (const CASE& c : cases) {
    // A new fixture for each case keeps controls hidden by one feature from counting for the next.
    PageFixture g({IDC_LAYOUT_CHAPTER, IDC_LAYOUT_CHAPTER_PAGES, IDC_LAYOUT_CHAPTER_EXAMPLE, IDC_LAYOUT_CHAPTER_STOP,
                   IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_BINDING_MARGIN, IDC_LAYOUT_BINDING_EDGE_STOP,
                   IDC_LAYOUT_IMAGE_SHIFT, IDC_LAYOUT_IMAGE_SHIFT_SETTING, IDC_LAYOUT_IMAGE_SHIFT_STOP});
    // A reference into the descriptor, so that assigning to it changes what the page reads.
    auto& on = g.model.desc()->Switch[static_cast<size_t>(c.feature)];
    const auto saved = on;
    on = 0;
    LayoutPage page(*g.env);
    page.Init();
    // Restored right after Init and with no Refresh following, so the hiding has to be settled in
    // Init.
    on = saved;
    for (int id : c.ids) EXPECT_FALSE(g.view.IsVisible(id)) << id;
  }
}

// The topic of `control` in a help table; 0 when the table has no row for it.
DWORD Topic(const DWORD* ids, DWORD control) {
  // The table is a flat run of pairs, control then topic, so the walk moves by two and ends at a
  // control of 0. The first row for a control wins.
  for (; ids[0] != 0; ids += 2) {
    if (ids[0] == control) return ids[1];
  }
  return 0;
}

TEST(DocPageHelp, StopIconsAndSharedControlsHaveTheirTopics) {
  struct CASE {
    const DWORD* table;
    DWORD control;
    DWORD topic;
  };
  const DWORD* layout = LayoutPageHelpIds();
  const DWORD* finish = FinishPageHelpIds();
  const CASE cases[] = {
      {layout, IDC_LAYOUT_NUP_STOP, 2010},          {layout, IDC_LAYOUT_SKIP_BLANK_STOP, 2050},
      {layout, IDC_LAYOUT_BINDING_SHIFT_STOP, 2520}, {layout, IDC_LAYOUT_BINDING_EDGE_STOP, 2530},
      {layout, IDC_LAYOUT_NUP, 2025},               {layout, 1133, 9580},
      {layout, IDC_VIEW_TOGGLE, 11000},             {layout, IDC_PREVIEW, kNoHelpTopic},
      {finish, 1131, 9570},                         {finish, IDC_DEVICE_WEB_PAGE, 9520},
      {finish, IDC_FINISH_DIVIDE_SPIN, 12260},      {finish, IDC_HINT_TEXT, kNoHelpTopic},
  };
  for (const CASE& c : cases) EXPECT_EQ(Topic(c.table, c.control), c.topic) << c.control;
}

TEST(StyleSettingPermission, ThePreviewIsWithheldWithTheSettings) {
  // Its own fixture, because the preview is not among the controls LayoutPageTest sets up.
  PageFixture g({IDC_PREVIEW, IDC_STYLE_NUP_LABEL, IDC_STYLE_NUP, IDC_STYLE_PAGE_ORDER_LABEL, IDC_STYLE_PAGE_ORDER,
                 IDC_STYLE_BORDER, IDC_STYLE_BORDER_KIND, IDC_STYLE_POSTER_MARGIN});
  // Taken away before the dialog exists, so Init alone has to disable the controls.
  g.RevokePermission();
  StyleSettingDialog dialog(*g.env);
  dialog.Init();
  for (int id : {IDC_PREVIEW, IDC_STYLE_NUP, IDC_STYLE_PAGE_ORDER}) EXPECT_FALSE(g.view.IsEnabled(id)) << id;
}

}  // namespace
