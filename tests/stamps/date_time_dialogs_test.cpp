// The date/time/page edit dialog in both templates and the date and time
// format dialog on a recording view: controls from the record, the stamps'
// parts following their switches, typed numbers, OK's checks, the format
// dialog it opens, Default; the format dialog's record by its caller, its
// preview and its checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/resid/stamp_dialog_ids.h"
#include "dproc/uni/pages/stamps/date_time_format_dialog.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/stamps/date_time_page_dialog.h"
#include "page_fixture.h"
#include "stamps_fixture.h"

namespace {

// Runs the date/time/page dialog once per template, 2055 with the full set of controls and 191
// with the short one, and the format dialog on its own. Stamped puts the record in a known state,
// Init carries it to the controls, and each test then sets a control, sends its notification and
// looks at both sides. The rules are played by f.services, whose queued answers decide whether a
// change stands. The two dialogs meet in the work area: dateTimeCaller tells the format dialog
// which of two date records it edits, so it must be set before that dialog's Init.
const std::initializer_list<int> kShortControls = {
    IDC_DPE_DATE_GROUP,      IDC_DPE_DATE,           IDC_DPE_DATE_PAGES_LABEL, IDC_DPE_DATE_PAGES,
    IDC_DPE_PAGE_GROUP,      IDC_DPE_PAGE,           IDC_DPE_START_PAGE_LABEL, IDC_DPE_START_PAGE,
    IDC_DPE_START_PAGE_SPIN, IDC_DPE_START_PAGE_RANGE, IDC_DPE_START_NUM_LABEL, IDC_DPE_START_NUM,
    IDC_DPE_START_NUM_SPIN,  IDC_DPE_START_NUM_RANGE, IDC_DPE_COVER,           IDC_DPE_COVER_LIST, 1032};

// Adds the format, colour and position controls to the short set. In both lists 1032 is the button
// that the tests click for Default. An initializer_list only refers to its elements; at namespace
// scope they live as long as the list does.
const std::initializer_list<int> kFullControls = {
    IDC_DPE_DATE_GROUP,       IDC_DPE_DATE,            IDC_DPE_FORMAT_LABEL,    IDC_DPE_FORMAT,
    IDC_DPE_FORMAT_EDIT,      IDC_DPE_DATE_PAGES_LABEL, IDC_DPE_DATE_PAGES,     IDC_DPE_DATE_COLOR_LABEL,
    IDC_DPE_DATE_COLOR,       IDC_DPE_DATE_POS_LABEL,  IDC_DPE_DATE_POS,        IDC_DPE_PAGE_GROUP,
    IDC_DPE_PAGE,             IDC_DPE_START_PAGE_LABEL, IDC_DPE_START_PAGE,     IDC_DPE_START_PAGE_SPIN,
    IDC_DPE_START_PAGE_RANGE, IDC_DPE_START_NUM_LABEL, IDC_DPE_START_NUM,       IDC_DPE_START_NUM_SPIN,
    IDC_DPE_START_NUM_RANGE,  IDC_DPE_COVER,           IDC_DPE_COVER_LIST,      IDC_DPE_NUM_COLOR_LABEL,
    IDC_DPE_NUM_COLOR,        IDC_DPE_NUM_POS_LABEL,   IDC_DPE_NUM_POS,         1032};

// Starts with the date on and the page numbers off, so both states of a stamp's parts show at
// once. The format records hold date format, time flag and time format: {3, 1, 2} reads DD MMM
// YYYY HH:MM, while {0, 0, 1} reads YY/MM/DD because its flag is 0.
void Stamped(OEMDEV& o) {
  DATETIMEPAGENO& d = o.DateTimePageNo;
  d = DATETIMEPAGENO{};
  d.bDateTime = 1;
  d.nDT_PagetoPrint = 2;
  d.nDT_Color = 2;
  d.nDT_Position = 9;
  d.bPageNo = 0;
  d.nPN_StartPage = 3;
  d.nPN_StartNum = 10;
  d.bPN_PrintCoverCK = 1;
  d.nPN_PrintCover = 2;
  d.nPN_PrintNumColor = 4;
  d.nPN_PrintNumPos = 8;
  o.DPE_DateTime = {3, 1, 2};
  o.CP_DateTime = {0, 0, 1};
}

class DateTimePageTest : public ::testing::TestWithParam<int> {
 protected:
  // The view holds just the controls of the template under test, so a test may touch the format,
  // colour and position controls only where Full() is true.
  DateTimePageTest() : f(GetParam() == 2055 ? kFullControls : kShortControls) { Stamped(f.oem()); }
  // A new object for every call: whatever must last from one notification to the next has to be in
  // the view, the record or the work area.
  DateTimePageDialog Dialog() { return DateTimePageDialog(*f.env, GetParam()); }
  void Command(WORD code, int id) { Dialog().Command(code, static_cast<WORD>(id)); }
  void Type(int id, const std::wstring& text) {
    f.view.SetText(id, text);
    Command(EN_CHANGE, id);
  }
  bool Full() const { return GetParam() == 2055; }

  // Declared ahead of f, so the model's rows and the colour names exist before the page is built
  // and go after it.
  StampsFixture stamps;
  StampColourNames colours;
  PageFixture f;
};

TEST_P(DateTimePageTest, OpensOnTheRecordAndThePartsFollowTheirSwitches) {
  Dialog().Init();
  EXPECT_EQ(f.view.GetCheck(IDC_DPE_DATE), BST_CHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_DPE_PAGE), BST_UNCHECKED);
  EXPECT_EQ(ItemValue(f.view, IDC_DPE_DATE_PAGES, f.view.GetSel(IDC_DPE_DATE_PAGES)), 2);
  EXPECT_EQ(f.view.GetText(IDC_DPE_START_PAGE), L"3");
  EXPECT_EQ(f.view.GetText(IDC_DPE_START_NUM), L"10");
  EXPECT_EQ(f.view.GetText(IDC_DPE_START_PAGE_RANGE), L"(1 to 99999)");
  EXPECT_TRUE(f.view.IsEnabled(IDC_DPE_DATE_PAGES));
  // The page number's parts are off with their stamp, the cover list too, although its own box is
  // ticked in the record.
  for (int id : {IDC_DPE_START_PAGE, IDC_DPE_START_PAGE_SPIN, IDC_DPE_START_NUM, IDC_DPE_COVER, IDC_DPE_COVER_LIST})
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  if (Full()) {
    EXPECT_EQ(f.view.GetText(IDC_DPE_FORMAT), L"DD MMM YYYY HH:MM");
    EXPECT_EQ(ItemValue(f.view, IDC_DPE_DATE_POS, f.view.GetSel(IDC_DPE_DATE_POS)), 9);
    EXPECT_FALSE(f.view.IsEnabled(IDC_DPE_NUM_COLOR));
  }
  Command(BN_CLICKED, IDC_DPE_PAGE);  // the view's check is still off: nothing changes
  // The handler takes the new state from the view, so the tick has to be there before the click is
  // sent.
  f.view.SetCheck(IDC_DPE_PAGE, BST_CHECKED);
  Command(BN_CLICKED, IDC_DPE_PAGE);
  EXPECT_EQ(f.oem().DateTimePageNo.bPageNo, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_DPE_START_PAGE));
  EXPECT_TRUE(f.view.IsEnabled(IDC_DPE_COVER_LIST));
  // The cover list follows its check box.
  f.view.SetCheck(IDC_DPE_COVER, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_DPE_COVER);
  EXPECT_FALSE(f.view.IsEnabled(IDC_DPE_COVER_LIST));
  // Chosen while the box is off, and no list notification is sent. Ticking the box again must
  // itself carry the selection over, turning the record's 2 into 1.
  f.Choose(IDC_DPE_COVER_LIST, 1);
  f.view.SetCheck(IDC_DPE_COVER, BST_CHECKED);
  Command(BN_CLICKED, IDC_DPE_COVER);
  EXPECT_TRUE(f.view.IsEnabled(IDC_DPE_COVER_LIST));
  EXPECT_EQ(f.oem().DateTimePageNo.nPN_PrintCover, 1) << "the cover choice is read again";
  // The rules refuse switching the date off.
  f.services.answers.push_back(101);
  // With 101 as the rules' answer the change is undone on both sides: the record keeps its 1 and
  // the box gets its tick back.
  f.view.SetCheck(IDC_DPE_DATE, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_DPE_DATE);
  EXPECT_EQ(f.oem().DateTimePageNo.bDateTime, 1);
  EXPECT_EQ(f.view.GetCheck(IDC_DPE_DATE), BST_CHECKED);
}

TEST_P(DateTimePageTest, TypedNumbersAreCutAtTheirFirstOtherCharacterAndKeptInRange) {
  f.oem().DateTimePageNo.bPageNo = 1;
  Dialog().Init();
  struct Case {
    const wchar_t* typed;
    const wchar_t* shown;
    int32_t stored;
  };
  // The order matters, as nothing resets the record between cases. 99999 is stored by the second
  // case, and 0, the empty text and x7 (cut to nothing) all leave it there. 00042 stays in the
  // edit as typed and is stored as 42.
  const Case cases[] = {
      {L"12a3", L"12", 12}, {L"99999", L"99999", 99999}, {L"0", L"0", 99999},  // 0 is not stored
      {L"", L"", 99999},    {L"x7", L"", 99999},         {L"00042", L"00042", 42},
  };
  for (const Case& c : cases) {
    Type(IDC_DPE_START_PAGE, c.typed);
    EXPECT_EQ(f.view.GetText(IDC_DPE_START_PAGE), c.shown) << c.typed;
    EXPECT_EQ(f.oem().DateTimePageNo.nPN_StartPage, c.stored) << c.typed;
  }
  // A number the rules refuse goes back.
  f.services.answers.push_back(101);
  // 500 is within the range, so only the queued refusal can send record and edit back to the 10
  // from Stamped.
  Type(IDC_DPE_START_NUM, L"500");
  EXPECT_EQ(f.oem().DateTimePageNo.nPN_StartNum, 10);
  EXPECT_EQ(f.view.GetText(IDC_DPE_START_NUM), L"10");
  // What the rules wrote into the edit themselves runs no second pass.
  f.work().flags |= kWorkConstraintEditWrite;
  // Counted here so that the checks below see only the passes of the entries that follow.
  const size_t passes = f.services.ruleCalls.size();
  Type(IDC_DPE_START_NUM, L"77");
  EXPECT_EQ(f.oem().DateTimePageNo.nPN_StartNum, 77);
  EXPECT_EQ(f.services.ruleCalls.size(), passes);
  EXPECT_EQ(f.work().flags & kWorkConstraintEditWrite, 0u);
  // A number the rules wrote that the edit cannot take spends the mark as
  // well: the user's next entry runs its pass.
  f.work().flags |= kWorkConstraintEditWrite;
  Type(IDC_DPE_START_NUM, L"0");
  EXPECT_EQ(f.oem().DateTimePageNo.nPN_StartNum, 77);
  EXPECT_EQ(f.work().flags & kWorkConstraintEditWrite, 0u);
  Type(IDC_DPE_START_NUM, L"78");
  EXPECT_EQ(f.oem().DateTimePageNo.nPN_StartNum, 78);
  // The one additional pass belongs to 78: 77 was excused by the mark, and 0 was never a number to
  // store.
  EXPECT_EQ(f.services.ruleCalls.size(), passes + 1);
}

TEST_P(DateTimePageTest, OkChecksEveryListAndNumberWhetherOrNotItsStampIsOn) {
  Dialog().Init();
  // Takes the selection away without a notification, so that Ok is what finds the gap.
  f.view.SetSel(IDC_DPE_DATE_PAGES, kNoItem);
  EXPECT_FALSE(Dialog().Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_DPE_DATE_PAGES);
  f.Choose(IDC_DPE_DATE_PAGES, 1);
  f.view.SetText(IDC_DPE_START_NUM, L"0");  // the page numbers are off, the number is checked still
  EXPECT_FALSE(Dialog().Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_DPE_START_NUM);
  f.view.SetText(IDC_DPE_START_NUM, L"5");
  // The short template has no position list, so this check exists for the full one alone.
  if (Full()) {
    f.view.SetSel(IDC_DPE_NUM_POS, kNoItem);
    EXPECT_FALSE(Dialog().Ok());
    EXPECT_EQ(f.view.FocusedControl(), IDC_DPE_NUM_POS);
    f.Choose(IDC_DPE_NUM_POS, 1);
  }
  // No click is sent: Ok reads the check boxes itself, and the record's bPageNo must come out as
  // 1.
  f.view.SetCheck(IDC_DPE_PAGE, BST_CHECKED);
  EXPECT_TRUE(Dialog().Ok());
  const DATETIMEPAGENO& d = f.oem().DateTimePageNo;
  EXPECT_EQ(d.nDT_PagetoPrint, 1);
  EXPECT_EQ(d.nPN_StartNum, 5);
  EXPECT_EQ(d.bPageNo, 1);
  // 8 is the value from Stamped, untouched because no control of the short template stands for it.
  EXPECT_EQ(d.nPN_PrintNumPos, Full() ? 1 : 8) << "the short template leaves what it does not show";
}

TEST_P(DateTimePageTest, DefaultKeepsTheDatesFormat) {
  Dialog().Init();
  const OEMDEV& d = *GetDefaultOEMDev(&f.page);
  Command(BN_CLICKED, 1032);
  // The whole block is compared, so every field in it must be back at its default; the date's
  // format is a record of its own outside this block and keeps the 3 and 2 from Stamped.
  EXPECT_EQ(std::memcmp(&f.oem().DateTimePageNo, &d.DateTimePageNo, sizeof d.DateTimePageNo), 0);
  EXPECT_EQ(f.oem().DPE_DateTime.wDateFormat, 3);
  EXPECT_EQ(f.oem().DPE_DateTime.wTimeFormat, 2);
}

// Each TEST_P above runs for both numbers; the same number picks the controls and is handed to the
// dialog as its template.
INSTANTIATE_TEST_SUITE_P(Templates, DateTimePageTest, ::testing::Values(2055, 191));

TEST(DateTimePageFormat, TheFormatButtonOpensTheFormatDialogForTheDateStamp) {
  StampsFixture stamps;
  PageFixture f(kFullControls);
  Stamped(f.oem());
  DateTimePageDialog dialog(*f.env, 2055);
  dialog.Init();
  // Plays the format dialog while the click is being handled. The caller must already be 2 by
  // then, and after IDOK the page dialog has to read the record again: {4, 0, 1} is date format 4
  // with the time off, hence DD/MM/YY.
  f.services.dialogs[2083] = [&f] {
    EXPECT_EQ(f.work().dateTimeCaller, 2);
    f.oem().DPE_DateTime = {4, 0, 1};
    return IDOK;
  };
  dialog.Command(BN_CLICKED, IDC_DPE_FORMAT_EDIT);
  EXPECT_EQ(f.view.GetText(IDC_DPE_FORMAT), L"DD/MM/YY");
}

// The format dialog alone, over the same record. A test sets dateTimeCaller before Init, as the
// page dialog does before it opens this one.
class DateTimeFormatTest : public ::testing::Test {
 protected:
  DateTimeFormatTest()
      : f({IDC_DTF_DATE_LABEL, IDC_DTF_DATE, IDC_DTF_TIME_ON, IDC_DTF_TIME, IDC_DTF_PREVIEW_LABEL, IDC_DTF_PREVIEW,
           1032}) {
    Stamped(f.oem());
  }
  DateTimeFormatDialog Dialog() { return DateTimeFormatDialog(*f.env); }
  void Command(WORD code, int id) { Dialog().Command(code, static_cast<WORD>(id)); }

  StampsFixture stamps;
  PageFixture f;
};

TEST_F(DateTimeFormatTest, TheCallerNamesTheRecordItEdits) {
  // The member pointers let one loop body check either record: edited is the one that must change,
  // kept the one that must not.
  struct Case {
    int32_t caller;
    const wchar_t* preview;
    STAMPDATETIME OEMDEV::*edited;
    STAMPDATETIME OEMDEV::*kept;
  };
  // Caller 1 edits CP_DateTime; 2 edits DPE_DateTime, and so does 0, a caller that was never set.
  const Case cases[] = {{1, L"YY/MM/DD", &OEMDEV::CP_DateTime, &OEMDEV::DPE_DateTime},
                        {2, L"DD MMM YYYY HH:MM", &OEMDEV::DPE_DateTime, &OEMDEV::CP_DateTime},
                        {0, L"DD MMM YYYY HH:MM", &OEMDEV::DPE_DateTime, &OEMDEV::CP_DateTime}};
  for (const Case& c : cases) {
    // The round before stored date format 1, so the record is put back before the preview is
    // compared.
    Stamped(f.oem());
    f.work().dateTimeCaller = c.caller;
    Dialog().Init();
    EXPECT_EQ(f.view.GetText(IDC_DTF_PREVIEW), c.preview) << c.caller;
    // A copy, not a reference: it has to show the bytes as they were before the choice.
    const STAMPDATETIME kept = f.oem().*c.kept;
    f.Choose(IDC_DTF_DATE, 1);
    Command(CBN_SELENDOK, IDC_DTF_DATE);
    EXPECT_EQ((f.oem().*c.edited).wDateFormat, 1) << c.caller;
    EXPECT_EQ(std::memcmp(&(f.oem().*c.kept), &kept, sizeof kept), 0) << c.caller;
  }
}

TEST_F(DateTimeFormatTest, ThePreviewFollowsTheChoicesAndTheTimeSwitch) {
  f.work().dateTimeCaller = 2;
  Dialog().Init();
  EXPECT_TRUE(f.view.IsEnabled(IDC_DTF_TIME));
  f.view.SetCheck(IDC_DTF_TIME_ON, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_DTF_TIME_ON);
  EXPECT_EQ(f.view.GetText(IDC_DTF_PREVIEW), L"DD MMM YYYY") << "no trailing blank";
  EXPECT_FALSE(f.view.IsEnabled(IDC_DTF_TIME));
  // Only the flag goes to 0.
  EXPECT_EQ(f.oem().DPE_DateTime.bTimeFormat, 0);
  f.view.SetCheck(IDC_DTF_TIME_ON, BST_CHECKED);
  Command(BN_CLICKED, IDC_DTF_TIME_ON);
  // With the time on again, time format 1 replaces 2, so HH:MM gives way to H:MM AM behind the
  // same date.
  f.Choose(IDC_DTF_TIME, 1);
  Command(CBN_SELENDOK, IDC_DTF_TIME);
  EXPECT_EQ(f.view.GetText(IDC_DTF_PREVIEW), L"DD MMM YYYY H:MM AM");
  EXPECT_EQ(f.oem().DPE_DateTime.wTimeFormat, 1);
}

TEST_F(DateTimeFormatTest, OkNeedsBothFormatsEvenWithTheTimeOff) {
  f.work().dateTimeCaller = 2;
  // Time format 7 has no row, so Init leaves the time list without a selection. Ok insists on one
  // although the flag is 0, because a record whose time format has no row yields no text even with
  // the time off.
  f.oem().DPE_DateTime = {1, 0, 7};  // a time format the model has not
  Dialog().Init();
  EXPECT_EQ(f.view.GetSel(IDC_DTF_TIME), kNoItem);
  EXPECT_FALSE(Dialog().Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_DTF_TIME);
  f.Choose(IDC_DTF_TIME, 2);
  EXPECT_TRUE(Dialog().Ok());
  EXPECT_EQ(f.oem().DPE_DateTime.wTimeFormat, 2);
  EXPECT_EQ(f.oem().DPE_DateTime.bTimeFormat, 0);
}

TEST_F(DateTimeFormatTest, DefaultTakesOnlyItsCallersRecordBack) {
  f.work().dateTimeCaller = 1;
  Dialog().Init();
  const OEMDEV& d = *GetDefaultOEMDev(&f.page);
  const STAMPDATETIME other = f.oem().DPE_DateTime;
  // Written after Init, so Default has to take back the record itself and not merely what the
  // controls showed.
  f.oem().CP_DateTime = {4, 1, 2};
  Command(BN_CLICKED, 1032);
  EXPECT_EQ(std::memcmp(&f.oem().CP_DateTime, &d.CP_DateTime, sizeof d.CP_DateTime), 0);
  EXPECT_EQ(std::memcmp(&f.oem().DPE_DateTime, &other, sizeof other), 0);
}

}  // namespace
