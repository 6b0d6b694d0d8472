// The Basic page's handlers on a recording view over the model's own data.
#include <gtest/gtest.h>

#include <cstring>

#include "common/handles/handles.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/pages/paper/basic_page.h"
#include "dproc/uni/pages/paper/basic_pictures.h"
#include "dproc/uni/pages/paper/basic_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/views/paper_view_plan.h"
#include "dproc/uni/sheet/views/summary_cells.h"
#include "model_message_rows.h"
#include "page_fixture.h"

namespace {

// The controls of template 100.
const std::initializer_list<int> kBasicControls = {
    IDC_BASIC_ORIENTATION_LABEL, IDC_BASIC_PORTRAIT, IDC_BASIC_LANDSCAPE, IDC_BASIC_PAPER_SIZE_LABEL,
    IDC_BASIC_PAPER_SIZE, IDC_BASIC_OUT_PAPER_SIZE_LABEL, IDC_BASIC_OUT_PAPER_SIZE, IDC_BASIC_ZOOM_LABEL,
    IDC_BASIC_ZOOM_AUTO, IDC_BASIC_ZOOM_MANUAL, IDC_BASIC_ZOOM_VALUE, IDC_BASIC_ZOOM_SPIN, IDC_BASIC_ZOOM_PERCENT,
    IDC_BASIC_AUTHENTICATION, IDC_BASIC_PAPER_OPTION1, IDC_BASIC_IN_TRAY_LABEL, IDC_BASIC_IN_TRAY,
    IDC_BASIC_MEDIA_TYPE_LABEL, IDC_BASIC_MEDIA_TYPE, IDC_BASIC_PAPER_SETTING_AUTO, IDC_BASIC_PAPER_SETTING,
    IDC_BASIC_JOB_RETENTION_LABEL, IDC_BASIC_JOB_RETENTION, IDC_BASIC_USER_SETTING, IDC_BASIC_COPIES_LABEL,
    IDC_BASIC_COPIES, IDC_BASIC_COPIES_SPIN, IDC_BASIC_COPIES_RANGE, IDC_BASIC_COLLATE, IDC_BASIC_JOB_OFFSET,
    IDC_HINT_TEXT, IDC_BASIC_DEFAULT, IDC_BASIC_ORIENTATION_ICON, IDC_BASIC_OUT_SIZE_ICON, IDC_BASIC_COLLATE_ICON,
    IDC_BASIC_JOB_OFFSET_ICON, IDC_BASIC_MEDIA_INFO_ICON, IDC_BASIC_IN_TRAY_STOP, IDC_BASIC_COLLATE_STOP,
    IDC_BASIC_ZOOM_STOP, IDC_BASIC_JOB_RETENTION_STOP, IDC_BASIC_PAPER_OPTION1_STOP, IDC_BASIC_JOB_OFFSET_STOP,
    IDC_BASIC_COPIES_STOP, IDC_BASIC_AUTHENTICATION_STOP, IDC_HINT_ICON, IDC_PREVIEW, IDC_SUMMARY, IDC_VIEW_TOGGLE,
    IDC_DEVICE_WEB_PAGE, 1131, 1132, 1133, 1134};

// Each test starts from a page that has already run Init and Refresh over the fixture's data. The
// calls recorded on the way are cleared, so SheetChanges counts from zero for what the test itself
// does.
class BasicPageTest : public ::testing::Test {
 protected:
  BasicPageTest() : f(kBasicControls), basic(*f.env, &guards, &copiesLimit) {
    basic.Init();
    basic.Refresh();
    f.view.ClearCalls();
  }

  // Picks the entry by its value, not its index, and then sends the notification a combo gives
  // when a selection is accepted. Choosing alone runs no handler; the Command call does.
  INT_PTR Select(int id, LPARAM value) {
    f.Choose(id, value);
    bool keep = false;
    return basic.Command(CBN_SELENDOK, static_cast<WORD>(id), &keep);
  }
  // The state is set before the message because the handler reads the box from the view. Only the
  // named control changes: the other radio button of a pair keeps its check, so tests of radio
  // pairs clear the other one themselves.
  INT_PTR Click(int id, int state) {
    f.view.SetCheck(id, state);
    bool keep = false;
    return basic.Command(BN_CLICKED, static_cast<WORD>(id), &keep);
  }
  // Returns the handler's keep flag instead of its result;
  // CopiesDeclinedByTheRulesGoBackAndKeepTheFocus checks it. The text is replaced as a whole, so
  // one call stands for one EN_CHANGE, not one for each key.
  bool Type(int id, const wchar_t* text) {
    f.view.SetText(id, text);
    bool keep = false;
    basic.Command(EN_CHANGE, static_cast<WORD>(id), &keep);
    return keep;
  }

  // The order of these members matters: basic is built from f.env and from the addresses of guards
  // and copiesLimit, so it must be declared last, and it is then destroyed first.
  PageFixture f;
  EnterGuards guards;
  FieldLimitNotice copiesLimit;
  BasicPage basic;
};

// Pairs each entry's text with its value in display order, so one comparison with Rows covers the
// texts, the values, the order and the count.
std::vector<std::pair<std::wstring, LPARAM>> Items(const RecordingDlgView& v, int id) {
  std::vector<std::pair<std::wstring, LPARAM>> out;
  for (int i = 0; i < v.ItemCount(id); ++i) out.emplace_back(v.ItemText(id, i), ItemValue(v, id, i));
  return out;
}

// Reads a model table up to the row whose keyword is empty, which ends it. A null table gives an
// empty list and so equals a combo without entries. It is a template because the model's tables
// have different row types.
template <typename Row>
std::vector<std::pair<std::wstring, LPARAM>> Rows(const Row* rows) {
  std::vector<std::pair<std::wstring, LPARAM>> out;
  for (const Row* r = rows; r != nullptr && r->head.keyword[0] != '\0'; ++r) out.emplace_back(r->name, r->head.value);
  return out;
}

TEST_F(BasicPageTest, CombosHoldTheModelsListsWithTheUserSizeLast) {
  const DEVDESC* desc = f.model.desc();
  EXPECT_EQ(Items(f.view, IDC_BASIC_IN_TRAY), Rows(desc->InTrayRows));
  EXPECT_EQ(Items(f.view, IDC_BASIC_JOB_RETENTION), Rows(desc->OutputMethodRows));
  // The media list is the model's; the model picks media in its own dialog,
  // so the combo stays hidden and the Auto Paper Setting button shows.
  EXPECT_EQ(Items(f.view, IDC_BASIC_MEDIA_TYPE), Rows(desc->MediaTypeRows));
  EXPECT_FALSE(f.view.IsVisible(IDC_BASIC_MEDIA_TYPE));
  EXPECT_TRUE(f.view.IsVisible(IDC_BASIC_PAPER_SETTING_AUTO));

  for (auto [combo, list, count] : {std::tuple{IDC_BASIC_PAPER_SIZE, f.work().inPapers, f.work().inPaperCount},
                                    std::tuple{IDC_BASIC_OUT_PAPER_SIZE, f.work().outPapers, f.work().outPaperCount}}) {
    SCOPED_TRACE(combo);
    // The list must be long enough for its order to mean something; an empty or tiny list would
    // let the comparison below pass without proving much.
    ASSERT_GT(count, 3);
    ASSERT_EQ(f.view.ItemCount(combo), count);
    // Builds the order the combo should have: the model's order, with the user defined size moved
    // to the end. A list of A, user, B is expected as A, B, user.
    std::vector<LPARAM> expected;
    bool user = false;
    for (int i = 0; i < count; ++i) {
      if (list[i].paperId == kUserDefinedPaper) {
        user = true;
      } else {
        expected.push_back(list[i].paperId);
      }
    }
    if (user) expected.push_back(kUserDefinedPaper);
    std::vector<LPARAM> shown;
    for (int i = 0; i < f.view.ItemCount(combo); ++i) {
      // A paper combo keeps a pointer to the PAPERENTRY as its item data, so the id is read
      // through that pointer here.
      const auto* entry = reinterpret_cast<const PAPERENTRY*>(f.view.ItemData(combo, i));
      shown.push_back(entry->paperId);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(user) << "the model offers a user defined size on this side";
  }
  // Every control shows the stored record.
  EXPECT_EQ(ItemValue(f.view, IDC_BASIC_PAPER_SIZE, f.view.GetSel(IDC_BASIC_PAPER_SIZE)), f.oem().nPaperSize);
  EXPECT_EQ(ItemValue(f.view, IDC_BASIC_IN_TRAY, f.view.GetSel(IDC_BASIC_IN_TRAY)), f.oem().nDefaultSource);
  EXPECT_EQ(f.view.GetText(IDC_BASIC_COPIES), std::to_wstring(f.oem().nCopies));
  EXPECT_EQ(f.view.GetText(IDC_BASIC_COPIES_RANGE), L"[1...9999]");
}

// A stored poster or booklet that the job's spooling cannot take (the host's
// EMF spooling off) is given up as the page opens, and the sheet and the
// preset bar hear of each change; with EMF spooling both stay.
TEST_F(BasicPageTest, ARefreshGivesUpAPosterOrBookletTheSpoolingCannotTake) {
  for (bool emf : {true, false}) {
    SCOPED_TRACE(emf ? "EMF spooling" : "RAW spooling");
    f.SetHostEmfSpooling(emf);
    // Both settings are stored again in each round, because the RAW round is expected to overwrite
    // them and must start from the same record as the EMF round.
    f.oem().bNup = 1;
    f.oem().nNup = 8;  // poster 3 x 3
    f.oem().nDuplex = 3;
    f.view.ClearCalls();
    f.services.presetResets = 0;
    basic.Refresh();
    EXPECT_EQ(f.oem().nNup, emf ? 8 : f.model.builtin().nNup);
    EXPECT_EQ(f.oem().nDuplex, emf ? 3 : f.model.builtin().nDuplex);
    // Two changes are expected with RAW spooling, one for the poster and one for the booklet; each
    // is reported separately to the sheet and to the preset bar.
    EXPECT_EQ(f.SheetChanges(), emf ? 0 : 2);
    EXPECT_EQ(f.services.presetResets, emf ? 0 : 2);
  }
}

TEST_F(BasicPageTest, AStoredSizeTheListLacksGivesWayToTheDefault) {
  // No list entry has this id, so Refresh cannot select it. It has to repair the record as well as
  // the combo, or the page would show one size and print with another.
  f.oem().nPaperSize = 9999;
  basic.Refresh();
  EXPECT_EQ(f.oem().nPaperSize, f.model.builtin().nPaperSize);
  EXPECT_EQ(ItemValue(f.view, IDC_BASIC_PAPER_SIZE, f.view.GetSel(IDC_BASIC_PAPER_SIZE)), f.model.builtin().nPaperSize);
}

// One change per row: the rules' answer decides whether the new value stays,
// and only a value that stays marks the sheet changed.
TEST_F(BasicPageTest, ChangesFollowTheRulesAnswer) {
  struct Case {
    const char* what;
    int answer;
    bool stays;
  };
  // Of these answers only 199 lets the change stand; 101 and 100 both put the old value back. Each
  // scripted answer serves one pass of the rules, which is why it is set again before the second
  // control below.
  for (const Case& c : {Case{"accepted", 199, true}, Case{"refused", 101, false}, Case{"declined", 100, false}}) {
    SCOPED_TRACE(c.what);
    // A full copy of the record serves twice: as the value a refused change must return to, and to
    // undo an accepted one before the next row.
    const OEMDEV before = f.oem();
    f.view.ClearCalls();
    f.services.answers = {c.answer};
    Select(IDC_BASIC_IN_TRAY, 258);
    EXPECT_EQ(f.oem().nDefaultSource, c.stays ? 258 : before.nDefaultSource);
    EXPECT_EQ(ItemValue(f.view, IDC_BASIC_IN_TRAY, f.view.GetSel(IDC_BASIC_IN_TRAY)), f.oem().nDefaultSource);
    EXPECT_EQ(f.SheetChanges(), c.stays ? 1 : 0);
    EXPECT_EQ(f.work().viewHold.inTray.held, 0) << "the held tray is released on every way out";
    // The public DEVMODE must agree with the private record after an accepted change and after a
    // restored one, so this check does not depend on the answer.
    EXPECT_EQ(f.dm.dmDefaultSource, f.oem().nDefaultSource);

    f.services.answers = {c.answer};
    f.view.ClearCalls();
    // The click goes to the opposite of the stored state, so every row asks for a real change
    // whatever the model's default is.
    const uint8_t offset = f.oem().bJobOffset;
    Click(IDC_BASIC_JOB_OFFSET, offset != 0 ? BST_UNCHECKED : BST_CHECKED);
    EXPECT_EQ(f.oem().bJobOffset != offset, c.stays);
    EXPECT_EQ(f.view.GetCheck(IDC_BASIC_JOB_OFFSET), f.oem().bJobOffset != 0 ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(f.SheetChanges(), c.stays ? 1 : 0);

    // Put the page back for the next row.
    f.oem() = before;
    basic.Refresh();
  }
  EXPECT_EQ(f.services.ruleCalls.back(), IDC_BASIC_JOB_OFFSET);
}

// A selection message also arrives when the person picks the entry already shown. The handlers
// must treat that as no change, or opening and closing a list would mark the sheet changed and
// reset the preset.
TEST_F(BasicPageTest, ChoosingTheStoredValueAgainChangesNothing) {
  Select(IDC_BASIC_IN_TRAY, f.oem().nDefaultSource);
  Select(IDC_BASIC_PAPER_SIZE, f.oem().nPaperSize);
  Select(IDC_BASIC_JOB_RETENTION, f.oem().nOutputMethod);
  EXPECT_EQ(f.SheetChanges(), 0);
  EXPECT_EQ(f.services.presetResets, 0);
}

TEST_F(BasicPageTest, OrientationRefusedPutsBackRecordRadiosAndPublicFields) {
  f.dm.dmOrientation = f.oem().nOrientation;
  f.services.answers = {101};
  // The recording view does not switch radio groups by itself, so Portrait is cleared by hand
  // before Landscape is checked, giving the state a real dialog would have when the click arrives.
  f.view.SetCheck(IDC_BASIC_PORTRAIT, BST_UNCHECKED);
  Click(IDC_BASIC_LANDSCAPE, BST_CHECKED);
  EXPECT_EQ(f.oem().nOrientation, 1);
  EXPECT_EQ(f.dm.dmOrientation, 1);
  EXPECT_EQ(f.view.GetCheck(IDC_BASIC_PORTRAIT), BST_CHECKED);
  EXPECT_EQ(f.SheetChanges(), 0);

  // The single scripted refusal has been used up. With no answer left the rules accept, so the
  // same click now goes through.
  f.view.SetCheck(IDC_BASIC_PORTRAIT, BST_UNCHECKED);
  Click(IDC_BASIC_LANDSCAPE, BST_CHECKED);
  EXPECT_EQ(f.oem().nOrientation, 2);
  EXPECT_EQ(f.dm.dmOrientation, 2);
  EXPECT_GE(f.SheetChanges(), 1);
  EXPECT_EQ(f.services.hostItems.back(), L"1:64754") << "the host's orientation item shows landscape";
}

TEST_F(BasicPageTest, PaperSizeTakesTheSizeAndOutputSizeFromTheModel) {
  // A3 (id 8) on the output "same as original" code: both sizes are A3's.
  Select(IDC_BASIC_OUT_PAPER_SIZE, f.oem().nOutPaperSize);
  Select(IDC_BASIC_PAPER_SIZE, DMPAPER_A3);
  EXPECT_EQ(f.oem().nPaperSize, DMPAPER_A3);
  EXPECT_EQ(f.dm.dmPaperSize, DMPAPER_A3);
  // Sizes are in tenths of a millimetre: A3 is 297 x 420 mm, stored as 2970 x 4200.
  EXPECT_EQ(f.oem().sizPaper.cx, 2970);
  EXPECT_EQ(f.oem().sizPaper.cy, 4200);
  EXPECT_EQ(f.dm.dmPaperWidth, 2970);
  // One selection writes the id, the size and the public fields but reports a single change.
  // Choosing the stored output size above adds none, since it equals the record.
  EXPECT_EQ(f.SheetChanges(), 1);
}

TEST_F(BasicPageTest, UserSizeDialogCancelKeepsTheOldSizeAndOkRecomputesInches) {
  const int16_t old = f.oem().nPaperSize;
  // No dialog is scripted yet, and the run counts as cancelled. The handler must then put back the
  // old size in both the record and the combo.
  Select(IDC_BASIC_PAPER_SIZE, kUserDefinedPaper);
  EXPECT_EQ(f.services.dialogsRun, std::vector<int>{kUserPaperDialog});
  EXPECT_EQ(f.oem().nPaperSize, old);
  EXPECT_EQ(ItemValue(f.view, IDC_BASIC_PAPER_SIZE, f.view.GetSel(IDC_BASIC_PAPER_SIZE)), old);
  EXPECT_EQ(f.SheetChanges(), 0);

  // The dialog stores 215.9 x 279.4 mm and ends with OK.
  f.services.dialogs[kUserPaperDialog] = [&] {
    f.oem().sizInUserDefPaperMM = {2159, 2794};
    return INT_PTR{IDOK};
  };
  Select(IDC_BASIC_PAPER_SIZE, kUserDefinedPaper);
  EXPECT_EQ(f.oem().nPaperSize, kUserDefinedPaper);
  // 215.9 mm is 8.5 inches. The model decides the unit of the inch fields: 850 in hundredths of an
  // inch, or 8500 in thousandths when PaperFigureMFP is set.
  const int32_t k = f.model.desc()->PaperFigureMFP != 0 ? 8500 : 850;
  EXPECT_EQ(f.oem().sizInUserDefPaperIN.cx, k);
  EXPECT_GE(f.SheetChanges(), 1);
  EXPECT_EQ(f.work().flags & kWorkUserPaperOutput, 0u) << "the dialog edits the original side";
}

TEST_F(BasicPageTest, EnterKeyOpensTheUserSizeDialogOnEveryOtherAttempt) {
  // With Enter held, the first selection opens the dialog, the second is held back and the third
  // opens it again, hence two runs. The fourth, below, is held back once more.
  f.services.enterDown = true;
  Select(IDC_BASIC_PAPER_SIZE, kUserDefinedPaper);
  Select(IDC_BASIC_PAPER_SIZE, kUserDefinedPaper);
  Select(IDC_BASIC_PAPER_SIZE, kUserDefinedPaper);
  EXPECT_EQ(f.services.dialogsRun.size(), 2u);
  // The attempt that did not open keeps the user size chosen with its stored sizes.
  f.services.dialogsRun.clear();
  Select(IDC_BASIC_PAPER_SIZE, kUserDefinedPaper);
  EXPECT_TRUE(f.services.dialogsRun.empty());
  EXPECT_EQ(f.oem().nPaperSize, kUserDefinedPaper);
}

// The page is made anew for each message: its Enter-key guards live with
// its window, so they last from one selection to the next, and the Basic
// pages of two sheets open at once keep theirs apart.
TEST_F(BasicPageTest, EachPageWindowKeepsItsOwnEnterGuards) {
  // A hidden window gives each view a real handle, which the guards need as their home. The window
  // is declared before the view because the view is built from its handle.
  struct Page {
    WindowHandle window{
        CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr)};
    RecordingDlgView view{window.get()};
  };
  Page a, b;
  ASSERT_TRUE(a.window && b.window);
  // Both pages share the services, the context, the record and the model's data; only the view
  // differs. Whatever keeps their guards apart must therefore come from the window.
  auto envOf = [&](Page& p) { return PAGEENV{p.view, f.services, f.env->context, f.env->oem, f.env->desc}; };
  for (Page* p : {&a, &b}) {
    for (int id : kBasicControls) p->view.Add(id);
    PAGEENV env = envOf(*p);
    // This page object ends with the loop body. The guards have to outlive it, since the messages
    // below are handled by objects made later for the same window.
    std::unique_ptr<DocPage> page = MakeBasicPage(env);
    page->Init();
    page->Refresh();
  }
  // Selects the user defined size by value, then sends the message to a page made for this one
  // call. The result is the number of dialogs run so far by both pages together, as the services
  // are shared.
  auto chooseUserSize = [&](Page& p) {
    for (int i = 0; i < p.view.ItemCount(IDC_BASIC_PAPER_SIZE); ++i) {
      if (ItemValue(p.view, IDC_BASIC_PAPER_SIZE, i) == kUserDefinedPaper) p.view.SetSel(IDC_BASIC_PAPER_SIZE, i);
    }
    PAGEENV env = envOf(p);
    bool keep = false;
    MakeBasicPage(env)->Command(CBN_SELENDOK, IDC_BASIC_PAPER_SIZE, &keep);
    return f.services.dialogsRun.size();
  };
  f.services.enterDown = true;
  f.services.dialogsRun.clear();
  // The running total goes 1, 1, 2, 3: the first page opens, its repeat is held back, the second
  // page opens on its own first attempt, and the first page's third attempt opens again.
  EXPECT_EQ(chooseUserSize(a), 1u);
  EXPECT_EQ(chooseUserSize(a), 1u) << "the repeat from the same page opens nothing";
  EXPECT_EQ(chooseUserSize(b), 2u) << "the other page's first attempt opens";
  EXPECT_EQ(chooseUserSize(a), 3u);
}

TEST_F(BasicPageTest, SecuredJobWithoutPasswordFallsBackUnlessTheDialogSetsOne) {
  const uint8_t old = f.oem().nOutputMethod;
  // A secured job needs a password. With none stored the handler has to run the user setting
  // dialog, and without a scripted result that run leaves the length at zero, so the old method
  // returns.
  f.oem().nJobPasswordLen = 0;
  Select(IDC_BASIC_JOB_RETENTION, kSecuredJob);
  EXPECT_EQ(f.services.dialogsRun, std::vector<int>{kUserSettingDialog});
  EXPECT_EQ(f.oem().nOutputMethod, old);

  // Held Enter keeps the dialog shut: no password, so no secured job either.
  f.services.enterDown = true;
  // Uses up the attempt that would have opened the dialog, so the selection on the next line is
  // the one held back. This works only because the page was given this same guards object.
  guards.Pass(EnterGuard::SecuredJob, true);
  Select(IDC_BASIC_JOB_RETENTION, kSecuredJob);
  EXPECT_EQ(f.oem().nOutputMethod, old);
  f.services.enterDown = false;

  // The scripted dialog stores a password length and ends with OK, which is what lets the secured
  // job stay.
  f.services.dialogs[kUserSettingDialog] = [&] {
    f.oem().nJobPasswordLen = 16;
    return INT_PTR{IDOK};
  };
  Select(IDC_BASIC_JOB_RETENTION, kSecuredJob);
  EXPECT_EQ(f.oem().nOutputMethod, kSecuredJob);
  // The flag marks the dialog as open and must be cleared once it has closed, or later code would
  // still take it to be on screen.
  EXPECT_EQ(f.work().flags & kWorkUserSettingOpen, 0u);
}

TEST_F(BasicPageTest, ManualZoomAsksBeforeEndingTheBooklet) {
  // A duplex value of 3 is the booklet, which manual zoom cannot be combined with.
  f.oem().nDuplex = 3;
  f.view.ScriptAnswer(IDNO);
  Click(IDC_BASIC_ZOOM_MANUAL, BST_CHECKED);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_EQ(f.view.Boxes()[0].style, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
  // Answering No must undo the whole click: the booklet stays, the record keeps automatic zoom,
  // and the radio button returns to Auto.
  EXPECT_EQ(f.oem().nDuplex, 3);
  EXPECT_EQ(f.oem().bScaleAuto, 1);
  EXPECT_EQ(f.view.GetCheck(IDC_BASIC_ZOOM_AUTO), BST_CHECKED);

  f.view.ScriptAnswer(IDYES);
  f.view.SetCheck(IDC_BASIC_ZOOM_AUTO, BST_UNCHECKED);
  Click(IDC_BASIC_ZOOM_MANUAL, BST_CHECKED);
  // Answering Yes ends the booklet with one-sided printing, in the record and in the public
  // DEVMODE, before manual zoom takes hold and its value field can be used.
  EXPECT_EQ(f.oem().nDuplex, 1);
  EXPECT_EQ(f.dm.dmDuplex, DMDUP_SIMPLEX);
  EXPECT_EQ(f.oem().bScaleAuto, 0);
  EXPECT_TRUE(f.view.IsEnabled(IDC_BASIC_ZOOM_VALUE));

  // With the device's messages off the change is made without asking.
  f.oem().nDuplex = 3;
  // Automatic zoom is stored again so that the next click is once more a change from automatic to
  // manual.
  f.oem().bScaleAuto = 1;
  f.devOption().DisplayConstMsg = 0;
  Click(IDC_BASIC_ZOOM_MANUAL, BST_CHECKED);
  // The count stays at the two boxes from the questions above, which shows that no third one
  // appeared.
  EXPECT_EQ(f.view.Boxes().size(), 2u);
  EXPECT_EQ(f.oem().nDuplex, 1);
}

TEST_F(BasicPageTest, OhpInterleaveQuestionGuardsCopies) {
  // A model that interleaves transparencies, with its transparency media in tray 1.
  DEVDESC* desc = f.model.desc();
  desc->Switch[static_cast<size_t>(DevSwitch::OHP_Interleave)] = 1;
  desc->Switch[static_cast<size_t>(DevSwitch::OHPPrint)] = 1;
  desc->Switch[static_cast<size_t>(DevSwitch::PaperSourceTraySetting)] = 0;
  desc->Switch[static_cast<size_t>(DevSwitch::MediaTypeDetail)] = 0;
  CMDROW* rows = desc->MediaTypeRows;
  // Looks for the media row with value 2, the value the record is given below. The search has no
  // end check, so it relies on the model's table holding such a row.
  int i = 0;
  while (rows[i].head.value != 2) ++i;
  std::strcpy(rows[i].head.keyword, "OHP");
  f.oem().nDefaultSource = kTrayAuto;
  f.oem().nMediaType = 2;
  f.oem().bOHP = 1;
  f.oem().bCollate = 0;
  f.oem().nCopies = 1;
  // The page has to read the changed switches, media row and record before the test types, so
  // Refresh comes after all of them and the calls it makes are cleared.
  basic.Refresh();
  f.view.ClearCalls();

  f.view.ScriptAnswer(IDNO);
  Type(IDC_BASIC_COPIES, L"2");
  EXPECT_EQ(f.view.Boxes().size(), 1u);
  // No takes back the new count in the record and in the field, and leaves the interleave setting
  // on.
  EXPECT_EQ(f.oem().nCopies, 1);
  EXPECT_EQ(f.view.GetText(IDC_BASIC_COPIES), L"1");
  EXPECT_EQ(f.oem().bOHP, 1);

  f.view.ScriptAnswer(IDYES);
  Type(IDC_BASIC_COPIES, L"2");
  // Yes keeps the two copies and switches interleaving off, since the two settings cannot both
  // stand here.
  EXPECT_EQ(f.oem().nCopies, 2);
  EXPECT_EQ(f.oem().bOHP, 0);
  EXPECT_EQ(f.services.hostItems.back(), std::to_wstring(DMPUB_COPIES_COLLATE) + L"=2") << "the host's copies item follows";
}

TEST_F(BasicPageTest, CopiesDeclinedByTheRulesGoBackAndKeepTheFocus) {
  f.services.answers = {100};
  // The returned keep flag is true, so the caller leaves the focus where the handler put it: in
  // the copies field with its old number restored.
  EXPECT_TRUE(Type(IDC_BASIC_COPIES, L"7"));
  EXPECT_EQ(f.oem().nCopies, 1);
  EXPECT_EQ(f.view.GetText(IDC_BASIC_COPIES), L"1");
  EXPECT_EQ(f.view.FocusedControl(), IDC_BASIC_COPIES);
}

// The page's own write of the copies it shows runs no pass while the rules'
// last whole-page pass holds; a new value, or a pass that no longer holds,
// runs one.
TEST_F(BasicPageTest, CopiesRunTheRulesOnlyWhenTheirLastPassNoLongerHolds) {
  // The first row is the only one that skips the pass: the typed number equals the stored one and
  // the last pass still holds. If either condition fails, the rules must run.
  struct Case {
    const wchar_t* typed;
    bool holds;
    bool passRuns;
  } cases[] = {
      {L"1", true, false},
      {L"1", false, true},
      {L"4", true, true},
      {L"4", false, true},
  };
  for (const Case& c : cases) {
    // Every row starts from one copy, so L"1" is always the unchanged number and L"4" a new one,
    // even after an earlier row stored 4.
    f.oem().nCopies = 1;
    f.services.lastPassHolds = c.holds;
    f.services.ruleCalls.clear();
    f.services.hintCalls = 0;
    Type(IDC_BASIC_COPIES, c.typed);
    EXPECT_EQ(f.services.ruleCalls, c.passRuns ? std::vector<int>{IDC_BASIC_COPIES} : std::vector<int>{})
        << c.typed << " holds " << c.holds;
    // The hint goes with the pass: it is renewed once when the rules ran, and left alone when they
    // did not.
    EXPECT_EQ(f.services.hintCalls, c.passRuns ? 1 : 0) << c.typed << " holds " << c.holds;
    EXPECT_EQ(f.oem().nCopies, std::stoi(c.typed));
  }
}

TEST_F(BasicPageTest, LeavingThePageChecksZoomAndCopiesRanges) {
  struct Case {
    const wchar_t* zoom;
    const wchar_t* copies;
    int failing;
  };
  // Zoom runs from 25 to 400 and copies from 1 to 9999, both ends included. The whole text must be
  // a number: 3x, 1e3 and 3.5 fail, while blanks around a number are accepted. A failing value of
  // 0 means the page may be left.
  const Case cases[] = {
      {L"25", L"1", 0},   {L"400", L"9999", 0}, {L"24", L"1", IDC_BASIC_ZOOM_VALUE},
      {L"401", L"1", IDC_BASIC_ZOOM_VALUE},     {L"", L"1", IDC_BASIC_ZOOM_VALUE},
      {L"100", L"0", IDC_BASIC_COPIES},         {L"100", L"10000", IDC_BASIC_COPIES},
      {L"100", L"-3", IDC_BASIC_COPIES},        {L"100", L"abc", IDC_BASIC_COPIES},
      {L"100", L"1e3", IDC_BASIC_COPIES},       {L"100", L"3x", IDC_BASIC_COPIES},
      {L"100", L"3.5", IDC_BASIC_COPIES},       {L"100", L" 3 ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " copies " << c.copies);
    f.view.SetCheck(IDC_BASIC_ZOOM_AUTO, BST_UNCHECKED);
    f.view.SetCheck(IDC_BASIC_ZOOM_MANUAL, BST_CHECKED);
    // The texts are set without EN_CHANGE, so the record does not hold them. Validate has to judge
    // what stands in the fields.
    f.view.SetText(IDC_BASIC_ZOOM_VALUE, c.zoom);
    f.view.SetText(IDC_BASIC_COPIES, c.copies);
    const size_t boxes = f.view.Boxes().size();
    // Validate returns the id of the control at fault, or 0. A failure shows exactly one warning
    // and a pass shows none, so the number of boxes is compared with the count taken before the
    // call.
    EXPECT_EQ(basic.Validate(), c.failing);
    EXPECT_EQ(f.view.Boxes().size(), boxes + (c.failing != 0 ? 1 : 0));
    if (c.failing != 0) {
      EXPECT_EQ(f.view.Boxes().back().style, static_cast<UINT>(MB_ICONWARNING | MB_OK));
    }
  }
  // While typing, a number beyond the range is held to it.
  Type(IDC_BASIC_COPIES, L"12000");
  EXPECT_EQ(f.oem().nCopies, 9999);
  // More digits than the field holds (the field keeps "1200" of "12000"):
  // the range is shown, so a smaller count is not taken without a word.
  const size_t boxes = f.view.Boxes().size();
  bool keep = false;
  // The model's rows as its data writes them.
  const ModelMessageRows rows({{2, L"The value is outside the range this setting accepts."},
                               {kCopiesRangeRow, L"\\nEnter a number of copies from %d to %d."}});
  // Repeats what an edit control does at its limit: the text is the cut one, and EN_MAXTEXT then
  // reports that more was typed. The text alone looks like a valid 1200.
  Type(IDC_BASIC_COPIES, L"1200");
  basic.Command(EN_MAXTEXT, IDC_BASIC_COPIES, &keep);
  ASSERT_EQ(f.view.Boxes().size(), boxes + 1);
  EXPECT_EQ(f.view.Boxes().back().style, static_cast<UINT>(MB_ICONWARNING | MB_OK));
  // The model's line breaks are line breaks, never a backslash and an "n".
  const std::wstring told = f.view.Boxes().back().text;
  EXPECT_NE(told.find(L"9999"), std::wstring::npos) << told;
  EXPECT_EQ(told.find(L'\\'), std::wstring::npos) << told;
  // The expected text has two line breaks between the rows although the copies row brings only
  // one, so the message puts its own break between general text and range.
  EXPECT_NE(told.find(L"accepts.\n\nEnter a number of copies from 1 to 9999."), std::wstring::npos) << told;
  // Told once: further keys into the full field say nothing more, until the
  // text is shortened and filled past its limit again.
  basic.Command(EN_MAXTEXT, IDC_BASIC_COPIES, &keep);
  basic.Command(EN_MAXTEXT, IDC_BASIC_COPIES, &keep);
  EXPECT_EQ(f.view.Boxes().size(), boxes + 1);
  // Three digits are below the field's limit, which makes the notice ready again. Without this
  // step the EN_MAXTEXT that follows the second 1200 would stay silent.
  Type(IDC_BASIC_COPIES, L"120");
  Type(IDC_BASIC_COPIES, L"1200");
  basic.Command(EN_MAXTEXT, IDC_BASIC_COPIES, &keep);
  EXPECT_EQ(f.view.Boxes().size(), boxes + 2);
}

// Every range warning of the page shows the model's line breaks as line
// breaks: the zoom's as the copies'.
TEST_F(BasicPageTest, RangeWarningsBreakLinesWhereTheModelSays) {
  const ModelMessageRows rows({{2, L"The value is outside\\nthe range."},
                               {kZoomRangeRow, L"\\nEnter a zoom from %d to %d percent."},
                               {kCopiesRangeRow, L"\\nEnter a number of copies from %d to %d."}});
  for (const int row : {kZoomRangeRow, kCopiesRangeRow}) {
    // Both rows get the same two numbers because only the line breaks are tested; the limits
    // merely fill the places in the format.
    const BOXTEXTS box = RangeMessage(row, 1, 9999);
    EXPECT_EQ(box.text.find(L'\\'), std::wstring::npos) << box.text;
    EXPECT_NE(box.text.find(L"\n\nEnter a "), std::wstring::npos) << box.text;
  }
}

// On a device that cannot collate, the settings' merge keeps a person's
// collate only in the public DEVMODE: the box shows either request, the
// private record follows the box, and every change of the box (by hand, by
// the rules' refusal, by Default) reaches the public DEVMODE and the host's
// copies item at once, so the page shown again reads the same choice.
TEST_F(BasicPageTest, CollateShowsAndWritesThePublicAndThePrivateRequest) {
  // Either request switches the box on. The last row is the exception: a public value that is
  // neither TRUE nor FALSE shows the box off and clears the private request, even though that one
  // was 1.
  struct Shown {
    short dmCollate;
    uint8_t bCollate;
    bool on;
  } shown[] = {{DMCOLLATE_TRUE, 0, true}, {DMCOLLATE_FALSE, 1, true}, {DMCOLLATE_FALSE, 0, false}, {5, 1, false}};
  for (const Shown& c : shown) {
    f.dm.dmCollate = c.dmCollate;
    f.oem().bCollate = c.bCollate;
    basic.Refresh();
    EXPECT_EQ(f.view.GetCheck(IDC_BASIC_COLLATE), c.on ? BST_CHECKED : BST_UNCHECKED) << c.dmCollate << int{c.bCollate};
    EXPECT_EQ(f.oem().bCollate, c.on ? 1 : 0) << "the private record follows the box";
  }

  // Starts from the case where only the public DEVMODE asks for collating. If the handler cleared
  // just the private record, the next Refresh would find the public request and check the box
  // again.
  f.dm.dmCollate = DMCOLLATE_TRUE;
  f.oem().bCollate = 0;
  basic.Refresh();
  Click(IDC_BASIC_COLLATE, BST_UNCHECKED);
  EXPECT_EQ(f.dm.dmCollate, DMCOLLATE_FALSE);
  EXPECT_EQ(f.services.hostItems.back(), L"nocollate");
  basic.Refresh();
  EXPECT_EQ(f.view.GetCheck(IDC_BASIC_COLLATE), BST_UNCHECKED) << "shown again, the box keeps the person's choice";

  f.services.answers = {101};
  Click(IDC_BASIC_COLLATE, BST_CHECKED);
  EXPECT_EQ(f.dm.dmCollate, DMCOLLATE_FALSE) << "the rules' refusal puts the public request back too";
  EXPECT_EQ(f.services.hostItems.back(), L"nocollate");
  // Leaves no scripted answer behind, so the Default button below runs with the rules accepting.
  f.services.answers = {};

  bool keep = false;
  basic.Command(BN_CLICKED, IDC_BASIC_DEFAULT, &keep);
  // Default must switch collating on for the next two checks to mean anything, since the public
  // request is off at this point.
  ASSERT_NE(f.model.builtin().bCollate, 0);
  EXPECT_EQ(f.dm.dmCollate, DMCOLLATE_TRUE) << "Default's collate reaches the public request";
  EXPECT_EQ(f.services.hostItems.back(), L"collate");
}

TEST_F(BasicPageTest, DefaultResetsUnitsButNotTheUserSizes) {
  // The sizes and their unit are both moved away from the defaults, so the test can tell that the
  // unit is reset while the person's own measurements survive.
  f.oem().sizInUserDefPaperMM = {1500, 2500};
  f.oem().byUnitInUserDefPaper = 1;
  f.oem().nCopies = 5;
  f.oem().bJobOffset = 1;
  f.oem().nOrientation = 2;
  bool keep = false;
  basic.Command(BN_CLICKED, IDC_BASIC_DEFAULT, &keep);
  const OEMDEV& d = f.model.builtin();
  EXPECT_EQ(f.oem().byUnitInUserDefPaper, d.byUnitInUserDefPaper);
  EXPECT_EQ(f.oem().sizInUserDefPaperMM.cx, 1500);
  EXPECT_EQ(f.oem().nCopies, d.nCopies);
  EXPECT_EQ(f.oem().bJobOffset, d.bJobOffset);
  EXPECT_EQ(f.oem().nOrientation, d.nOrientation);
  EXPECT_EQ(f.view.GetText(IDC_BASIC_COPIES), std::to_wstring(d.nCopies));
  // A control id of 0 stands for the whole page. Default sets many values at once, so one pass
  // follows them all instead of one for each control.
  EXPECT_EQ(f.services.ruleCalls.back(), 0) << "one pass over the whole page";
  // However many fields were reset, the sheet hears of a single change.
  EXPECT_EQ(f.SheetChanges(), 1);
  EXPECT_EQ(f.view.FocusedControl(), IDC_BASIC_DEFAULT);
}

TEST_F(BasicPageTest, WithoutPermissionNoListedControlIsEverEnabled) {
  // The fixture's constructor has already set the page up with permission, so Init and Refresh run
  // again to apply its loss.
  f.RevokePermission();
  basic.Init();
  basic.Refresh();
  // These two handlers would normally enable controls, such as the zoom value after a click on
  // manual zoom. The loss of permission must hold after them too, not only after the page is
  // filled.
  Click(IDC_BASIC_ZOOM_MANUAL, BST_CHECKED);
  Select(IDC_BASIC_IN_TRAY, 258);
  for (int id : {IDC_BASIC_PAPER_SIZE, IDC_BASIC_OUT_PAPER_SIZE, IDC_BASIC_IN_TRAY, IDC_BASIC_COPIES,
                 IDC_BASIC_COLLATE, IDC_BASIC_ZOOM_VALUE, IDC_BASIC_PORTRAIT, IDC_BASIC_JOB_RETENTION,
                 IDC_BASIC_DEFAULT, IDC_PREVIEW, IDC_SUMMARY, IDC_VIEW_TOGGLE, 1132}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
}

// The page's pictures are read from the record: after a handler ran, the
// icons, the preview and the Summary show what the record holds, and a change
// the rules put back leaves them as they were.
TEST_F(BasicPageTest, IconsPreviewAndSummaryFollowTheRecord) {
  // Plans the Summary anew from the record at every call and returns the cell at this place. If
  // the plan has none, an empty cell comes back, so a comparison fails with a readable difference.
  const auto summaryCell = [&](int row, int column) {
    const VIEWFACTS facts = MakeViewFacts(*f.model.desc(), f.oem(), true, false);
    for (const SUMMARYCELL& cell : PlanSummaryCells(facts, f.oem(), &f.devOption(), nullptr)) {
      if (cell.row == row && cell.column == column) return cell;
    }
    return SUMMARYCELL{row, column, {}, {}};
  };
  const auto landscapeView = [&]() {
    const VIEWFACTS facts = MakeViewFacts(*f.model.desc(), f.oem(), true, false);
    return PlanPaperView(facts, f.oem(), RECT{0, 0, 210, 220}, [](int) { return SIZE{32, 32}; }).landscape;
  };
  ASSERT_EQ(f.oem().nOrientation, 1);
  EXPECT_EQ(BasicIconPicture(IDC_BASIC_ORIENTATION_ICON, f.oem()), (MASKEDPAIR{192, 193}));
  EXPECT_EQ(landscapeView(), 0);

  f.view.SetCheck(IDC_BASIC_PORTRAIT, BST_UNCHECKED);
  Click(IDC_BASIC_LANDSCAPE, BST_CHECKED);
  EXPECT_EQ(BasicIconPicture(IDC_BASIC_ORIENTATION_ICON, f.oem()), (MASKEDPAIR{408, 409}));
  EXPECT_EQ(landscapeView(), 1);

  // Held at the device: the list's picture of holding, the Summary's cell of
  // where the job goes with its tip row.
  Select(IDC_BASIC_JOB_RETENTION, 9);
  EXPECT_EQ(JobRetentionPicture(f.oem().nOutputMethod), (MASKEDPAIR{773, 774}));
  EXPECT_EQ(summaryCell(0, 0).layers, (std::vector<ICONLAYER>{{803, 804}, {815, 816}}));
  EXPECT_EQ(summaryCell(0, 0).codes, std::vector<int>{6});

  // The picture is remembered before the refused click. The same click is then repeated with no
  // answer scripted, so it is accepted and the picture must differ.
  const MASKEDPAIR collated = BasicIconPicture(IDC_BASIC_COLLATE_ICON, f.oem());
  f.services.answers = {101};
  Click(IDC_BASIC_COLLATE, f.oem().bCollate != 0 ? BST_UNCHECKED : BST_CHECKED);
  EXPECT_EQ(BasicIconPicture(IDC_BASIC_COLLATE_ICON, f.oem()), collated) << "a refused change draws nothing new";
  Click(IDC_BASIC_COLLATE, f.oem().bCollate != 0 ? BST_UNCHECKED : BST_CHECKED);
  EXPECT_NE(BasicIconPicture(IDC_BASIC_COLLATE_ICON, f.oem()), collated);
}

// The information icon beside the media type shows while the media comes
// from the chosen tray's paper settings, and goes with the automatic tray.
// It comes into sight enabled: the pass that gave it its reason left it
// disabled while out of sight, and a disabled icon never shows its tip.
TEST_F(BasicPageTest, MediaInformationIconShowsForATrayWithItsOwnPaperSettings) {
  ASSERT_NE(f.model.desc()->sw(DevSwitch::PaperSourceTraySetting), 0);
  // Sets up the state described above by hand, so that the test fails if the handler makes the
  // icon visible without also enabling it.
  f.view.Enable(IDC_BASIC_MEDIA_INFO_ICON, false);
  Select(IDC_BASIC_IN_TRAY, 258);
  EXPECT_TRUE(f.view.IsVisible(IDC_BASIC_MEDIA_INFO_ICON));
  EXPECT_TRUE(f.view.IsEnabled(IDC_BASIC_MEDIA_INFO_ICON));
  Select(IDC_BASIC_IN_TRAY, kTrayAuto);
  EXPECT_FALSE(f.view.IsVisible(IDC_BASIC_MEDIA_INFO_ICON));
}

// Only orientation 1 gives the portrait picture; 2 and the unset 0 both give the landscape one.
// The output size and media pictures do not follow these settings, and a control that is not an
// icon gets the empty pair.
TEST(BasicPictures, IconsByControlAndSetting) {
  struct Case {
    int control;
    uint8_t orientation, collate, jobOffset;
    MASKEDPAIR picture;
  } cases[] = {
      {IDC_BASIC_ORIENTATION_ICON, 1, 0, 0, {192, 193}}, {IDC_BASIC_ORIENTATION_ICON, 2, 0, 0, {408, 409}},
      {IDC_BASIC_ORIENTATION_ICON, 0, 0, 0, {408, 409}}, {IDC_BASIC_OUT_SIZE_ICON, 1, 1, 1, {431, 432}},
      {IDC_BASIC_COLLATE_ICON, 1, 1, 0, {194, 195}},     {IDC_BASIC_COLLATE_ICON, 1, 0, 1, {196, 197}},
      {IDC_BASIC_JOB_OFFSET_ICON, 1, 0, 1, {6073, 6074}}, {IDC_BASIC_JOB_OFFSET_ICON, 1, 1, 0, {6075, 6076}},
      {IDC_BASIC_MEDIA_INFO_ICON, 2, 0, 0, {198, 199}},  {IDC_BASIC_COLLATE, 1, 1, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    OEMDEV oem{};
    oem.nOrientation = c.orientation, oem.bCollate = c.collate, oem.bJobOffset = c.jobOffset;
    EXPECT_EQ(BasicIconPicture(c.control, oem), c.picture) << c.control << " " << int{c.orientation};
  }
}

// Several values share a picture: 1 with 7, and 2 with 9. Values without one of their own, here 5
// and -1, get the picture of value 0.
TEST(BasicPictures, JobRetentionImagesByOptionValue) {
  const std::pair<int32_t, MASKEDPAIR> cases[] = {{0, {767, 768}}, {1, {771, 772}}, {2, {773, 774}},
                                                  {3, {769, 770}}, {4, {777, 778}}, {7, {771, 772}},
                                                  {9, {773, 774}}, {5, {767, 768}}, {-1, {767, 768}}};
  for (const auto& [value, picture] : cases) EXPECT_EQ(JobRetentionPicture(value), picture) << value;
}

// Lengths come in tenths of a millimetre, 254 to the inch, and are rounded to the nearest unit.
// 1000 gives 393.7, so 394 coarse or 3937 fine; 1 gives 0.39, so 0; 2 gives 0.79, so 1.
TEST(BasicPageValues, UserSizeInches) {
  struct Case {
    int32_t mm;
    bool mfp;
    int32_t inch;
  };
  for (const Case& c : {Case{2159, false, 850}, Case{2159, true, 8500}, Case{4318, false, 1700},
                        Case{4318, true, 17000}, Case{1000, false, 394}, Case{1000, true, 3937},
                        Case{1, false, 0}, Case{2, false, 1}, Case{0, true, 0}}) {
    EXPECT_EQ(UserSizeInch(c.mm, c.mfp), c.inch) << c.mm << (c.mfp ? " fine" : " coarse");
  }
}

// The unsigned reader returns -1 when no digit comes first, so it rejects even a plus sign; the
// signed one returns 0 and cannot tell that from a real zero. Both skip leading blanks, ignore
// what follows the digits and stop at LONG_MAX. Validate is stricter about trailing text.
TEST(BasicPageValues, NumbersReadFromEditFields) {
  struct Case {
    const wchar_t* text;
    long unsignedValue;
    long signedValue;
  };
  for (const Case& c : {Case{L"12", 12, 12}, Case{L"  7x", 7, 7}, Case{L"", -1, 0}, Case{L"-5", -1, -5},
                        Case{L"+5", -1, 5}, Case{L"abc", -1, 0}, Case{L"99999999999999999999", LONG_MAX, LONG_MAX}}) {
    EXPECT_EQ(ParseUnsigned(c.text), c.unsignedValue) << "unsigned " << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(ParseSigned(c.text), c.signedValue) << "signed " << testing::PrintToString(std::wstring(c.text));
  }
}

// The model's format is used only if it has exactly two %d and nothing else that takes an
// argument; %% is plain text. With %s or %n the two numbers would be read as pointers, so such a
// format gives way to the built-in one.
TEST(BasicPageValues, RangeTextsUseTheModelsFormatOnlyInTheRightShape) {
  struct Case {
    const wchar_t* format;
    const wchar_t* shown;
  };
  for (const Case& c : {Case{L"From %d to %d.", L"From 1 to 9999."}, Case{L"%s to %s", L"[1...9999]"},
                        Case{L"only %d", L"[1...9999]"}, Case{L"%d %d %d", L"[1...9999]"},
                        Case{L"%n%d%d", L"[1...9999]"}, Case{L"100%% of %d..%d", L"100% of 1..9999"},
                        Case{L"", L"[1...9999]"}}) {
    EXPECT_EQ(FormatTwoNumbers(c.format, L"[%d...%d]", 1, 9999), c.shown) << testing::PrintToString(std::wstring(c.format));
  }
  // No message rows are set up here, yet both limits must appear and the box must have a caption.
  const BOXTEXTS zoom = RangeMessage(kZoomRangeRow, 25, 400);
  EXPECT_NE(zoom.text.find(L"25"), std::wstring::npos);
  EXPECT_NE(zoom.text.find(L"400"), std::wstring::npos);
  EXPECT_FALSE(zoom.caption.empty());
}

TEST(SubDialogSnapshot, CancelRestoresTheRecordByteForByte) {
  // The fixture needs no controls, since the snapshot is taken from the page's record and not from
  // the view.
  PageFixture f({});
  f.oem().nCopies = 3;
  const OEMDEV before = f.oem();
  // The snapshot is kept with the page data, so both calls take the same page, and this one must
  // come before the first edit.
  SnapshotForSubDialog(&f.page);
  f.oem().nCopies = 9;
  f.oem().sizInUserDefPaperMM = {1234, 2345};
  // Fills the whole password field, so a restore that copied only part of the field or stopped at
  // a terminator would show up in the byte comparison.
  std::memset(f.oem().szJobPassword, 'x', sizeof f.oem().szJobPassword);
  RestoreSubDialogSnapshot(&f.page);
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
}

}  // namespace
