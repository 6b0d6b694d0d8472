// The Header / Footer Detail dialog on a recording view: the device's
// presets with their marks, the detail of the chosen one in every state of
// the device's answer, the start number's two forms, OK's checks, the
// distribution number dialog it opens, Default and a user without rights.
#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <string>

#include "common/features/option_tables.h"
#include "common/resid/stamp_dialog_ids.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_detail.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/pages/stamps/header_footer_dialog.h"
#include "page_fixture.h"
#include "stamps_fixture.h"

namespace {

// Exercises the header and footer dialog against a device played by the test: slots are filled by
// hand, and DeviceRead only says whether the device answered. The preset names and the device's
// answer are global, so the fixture sets them up before each test and clears them after it. Init
// asks the device, fills the controls from the record and hands the detail of the chosen preset to
// a callback, which keeps it in shown. Later notifications and Ok work on the same view and record
// through new dialog objects.
HFSLOT Slot(const wchar_t* name, const wchar_t* header, const wchar_t* footer) {
  HFSLOT s{};
  s.registered = 1;
  wcsncpy(s.name, name, kHeaderFooterNameChars);
  wcsncpy(s.header.text, header, kHeaderFooterTextChars);
  wcsncpy(s.footer.text, footer, kHeaderFooterTextChars);
  return s;
}

// Slot 1 is the one preset the device reports, and the record selects it. The starting values
// differ from control to control, so a mix-up shows.
class HeaderFooterDialogTest : public ::testing::Test {
 protected:
  HeaderFooterDialogTest()
      : f({IDC_HFE_GROUP, IDC_HFE_PRESET, IDC_HFE_DETAIL, IDC_HFE_NUMBER_GROUP, IDC_HFE_PRINT_HEADER,
           IDC_HFE_PRINT_FOOTER, IDC_HFE_START_LABEL, IDC_HFE_START_NUMBER, IDC_HFE_NUMBER_EDIT, IDC_HFE_PAGES_LABEL,
           IDC_HFE_PAGES, IDC_HFE_COLOR_LABEL, IDC_HFE_COLOR, 1032}) {
    // The names are shared by the whole program; a test that ran earlier must not leave any
    // behind.
    ResetHeaderFooterPresets();
    wcscpy(g_opt_HFE_SelectDevSetting_Work[1].name, L"Office");
    g_opt_HFE_SelectDevSetting_Work[1].registered = 1;
    // A reference to the global answer, not a copy: the dialog sees what is written here.
    HFDEVICE& d = DeviceHeaderFooter();
    d = HFDEVICE{};
    d.loaded = true;
    d.slots[1] = Slot(L"Office", L"Internal", L"Page foot");
    // Formats 3 and 2 read DD MMM YYYY HH:MM. The date is switched on for the header and the job
    // number for the footer only, so that a swap of the two columns would show.
    d.slots[1].dateFormat = 3;
    d.slots[1].timeFormat = 2;
    d.slots[1].header.items[kHfDateTime] = 1;
    d.slots[1].footer.items[kHfJobNumber] = 1;
    // This session has asked the device already.
    f.work().stampDeviceRead = kStampReadFactsAsked | kStampReadPresetsAsked;
    // Presets are counted from 1 in the record and from 0 in the slots and the list: 2 means slot
    // 1, Office.
    f.oem().nHFE_DevSetting = 2;
    // With bHFE_Digit 0 the number is shown with eight digits, so 12 reads 00000012; with 1 it is
    // shown without leading zeros.
    f.oem().dwHFE_StartNumber = 12;
    f.oem().bHFE_Digit = 0;
    f.oem().nHFE_PagetoPrint = 1;
    f.oem().nHFE_TextColor = 2;
    f.oem().bHFE_PrintHeader = 0;
    f.oem().bHFE_PrintFooter = 1;
  }
  // Also puts the static counter and answer back, since they outlive the fixture object and would
  // carry over into the next test.
  ~HeaderFooterDialogTest() override {
    ResetHeaderFooterPresets();
    DeviceHeaderFooter() = HFDEVICE{};
    deviceReads = 0;
    deviceAnswers = true;
  }
  // The callback copies each detail into shown and counts the builds marked as first. It holds the
  // fixture's this pointer, so a dialog must not outlive the test.
  HeaderFooterDialog Dialog() {
    return HeaderFooterDialog(
        *f.env,
        [this](const HFDETAIL& d, bool first) {
          shown = d;
          firstBuilds += first ? 1 : 0;
        },
        &DeviceRead);
  }
  // The device as the dialog asks it at its opening: it answers with the
  // presets the fixture holds, or not at all.
  static BOOL DeviceRead(HWND, PAGECONTEXT*) {
    ++deviceReads;
    return deviceAnswers ? TRUE : FALSE;
  }
  // Static because DeviceRead is handed over as a plain function and has no fixture object to
  // reach.
  static inline int deviceReads = 0;
  static inline bool deviceAnswers = true;
  void Command(WORD code, int id) { Dialog().Command(code, static_cast<WORD>(id)); }

  StampsFixture stamps;
  StampColourNames colours;
  PageFixture f;
  HFDETAIL shown{};
  int firstBuilds = 0;
};

TEST_F(HeaderFooterDialogTest, OpensOnTheRecordWithTheDevicesPresets) {
  Dialog().Init();
  ASSERT_EQ(f.view.ItemCount(IDC_HFE_PRESET), 20);
  // The star marks a registered preset. Entry 2 has neither mark nor name and gets a text made
  // from its number counted from 1.
  EXPECT_EQ(f.view.ItemText(IDC_HFE_PRESET, 1), L"*Office");
  EXPECT_EQ(f.view.ItemText(IDC_HFE_PRESET, 2), L"Device Setting 3");
  EXPECT_EQ(f.view.GetSel(IDC_HFE_PRESET), 1);
  EXPECT_EQ(f.view.GetSel(IDC_HFE_PAGES), 1);
  // The colour is counted from 1 like the preset, so the stored 2 is entry 1; the pages are
  // counted from 0.
  EXPECT_EQ(f.view.GetSel(IDC_HFE_COLOR), 1);
  EXPECT_EQ(f.view.GetCheck(IDC_HFE_PRINT_HEADER), BST_UNCHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_HFE_PRINT_FOOTER), BST_CHECKED);
  EXPECT_EQ(f.view.GetText(IDC_HFE_START_NUMBER), L"00000012");
  EXPECT_EQ(firstBuilds, 1);
  EXPECT_EQ(shown[0].header, L"Internal");
  EXPECT_EQ(shown[0].footer, L"Page foot");
  // Row 0 holds the free texts, row 1 the date and time, row 3 the job number. Date and time are
  // on for the header, so its cell shows the formatted text, and the footer's shows Off.
  EXPECT_EQ(shown[1].header, L"DD MMM YYYY HH:MM");
  EXPECT_EQ(shown[1].footer, L"Off");
  EXPECT_EQ(shown[3].footer, L"On");
  EXPECT_EQ(f.work().stampDeviceRead, kStampReadFactsAsked | kStampReadPresetsAsked)
      << "the page's own reads stay as they were";
  EXPECT_EQ(deviceReads, 1);
}

// The dialog asks the device at each of its openings (a device that was off,
// or refused the log-in, when the sheet opened may answer now); one that
// does not answer leaves every detail cell unknown, the preset list as it
// was.
TEST_F(HeaderFooterDialogTest, EachOpeningAsksTheDeviceAgain) {
  Dialog().Init();
  EXPECT_EQ(shown[0].header, L"Internal");
  deviceAnswers = false;
  Dialog().Init();
  EXPECT_EQ(deviceReads, 2);
  // The stub touches nothing but its counter, so it is the dialog that marks the answer as not
  // loaded after a FALSE.
  EXPECT_FALSE(DeviceHeaderFooter().loaded);
  EXPECT_FALSE(DeviceHeaderFooter().empty);
  // The wording is not fixed here: the first cell must have changed, and all others must equal it.
  const std::wstring unknown = shown[0].header;
  EXPECT_NE(unknown, L"Internal");
  for (const HFDETAILROW& row : shown) {
    EXPECT_EQ(row.header, unknown);
    EXPECT_EQ(row.footer, unknown);
  }
  EXPECT_EQ(f.view.ItemText(IDC_HFE_PRESET, 1), L"*Office") << "the list as the last answer left it";
}

TEST_F(HeaderFooterDialogTest, TheDetailFollowsTheDevicesAnswer) {
  const HFDETAILTEXTS t{L"On", L"Off", L"Unknown"};
  // A copy, so the states tried out below do not reach the global answer.
  HFDEVICE d = DeviceHeaderFooter();
  struct Case {
    const char* what;
    bool loaded;
    bool empty;
    size_t slot;
    const wchar_t* everyCell;  // null: the slot's own cells
  };
  // No answer gives Unknown and an empty device gives blank cells. Off stands for a slot that was
  // not reported, and also for index 20, one past the last of the twenty.
  const Case cases[] = {
      {"the device did not answer", false, false, 1, L"Unknown"},
      {"the device holds no preset", true, true, 1, L""},
      {"a preset the device did not report", true, false, 2, L"Off"},
      {"a slot past the twenty", true, false, 20, L"Off"},
      {"a reported preset", true, false, 1, nullptr},
  };
  for (const Case& c : cases) {
    d.loaded = c.loaded;
    d.empty = c.empty;
    const HFDETAIL detail = HeaderFooterDetail(d, c.slot, t);
    for (const HFDETAILROW& row : detail) {
      // The reported preset has a different text in each cell; for it the call only has to get
      // through.
      if (c.everyCell == nullptr) continue;
      EXPECT_EQ(row.header, c.everyCell) << c.what;
      EXPECT_EQ(row.footer, c.everyCell) << c.what;
    }
  }
  d.loaded = true;
  d.empty = false;
  // The date is on but cannot be formatted, so the cell is blank rather than Off.
  d.slots[1].timeFormat = 5;  // a time format the model has not: no text at all
  EXPECT_EQ(HeaderFooterDetail(d, 1, t)[1].header, L"");
  // In a preset, time format 0 means no time, so the date stands alone; in a stamp's own record
  // the same 0 would be a missing row.
  d.slots[1].timeFormat = 0;
  EXPECT_EQ(HeaderFooterDetail(d, 1, t)[1].header, L"DD MMM YYYY");
}

TEST_F(HeaderFooterDialogTest, ChoosingAPresetShowsItsDetail) {
  Dialog().Init();
  // Choose takes the value an entry stands for, GetSel gives its position: value 3 is entry 2, a
  // slot the device did not report.
  f.Choose(IDC_HFE_PRESET, 3);
  Command(CBN_SELENDOK, IDC_HFE_PRESET);
  EXPECT_EQ(f.oem().nHFE_DevSetting, 3);
  EXPECT_EQ(shown[0].header, L"Off");
  f.services.answers.push_back(101);  // the rules refuse the next one
  f.Choose(IDC_HFE_PRESET, 2);
  Command(CBN_SELENDOK, IDC_HFE_PRESET);
  // The refused value 2 is gone from the record, and the list goes back to the entry for 3.
  EXPECT_EQ(f.oem().nHFE_DevSetting, 3);
  EXPECT_EQ(f.view.GetSel(IDC_HFE_PRESET), 2);
  EXPECT_EQ(firstBuilds, 1) << "the columns are made once";
}

TEST_F(HeaderFooterDialogTest, OkNeedsAPresetAPageChoiceAndAColour) {
  // Preset numbers begin at 1, so 0 matches no entry and the list opens without a selection.
  f.oem().nHFE_DevSetting = 0;  // names no preset
  Dialog().Init();
  EXPECT_EQ(f.view.GetSel(IDC_HFE_PRESET), kNoItem);
  EXPECT_EQ(shown[0].header, L"Off") << "no preset chosen: the first slot, which the device did not report";
  EXPECT_FALSE(Dialog().Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_HFE_PRESET);
  f.Choose(IDC_HFE_PRESET, 2);
  // The preset is chosen now and the pages came from the record, so the colour is the only gap
  // left.
  f.view.SetSel(IDC_HFE_COLOR, kNoItem);
  EXPECT_FALSE(Dialog().Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_HFE_COLOR);
  f.Choose(IDC_HFE_COLOR, 7);
  // Ticked without a click being sent: Ok takes the box's state from the view.
  f.view.SetCheck(IDC_HFE_PRINT_HEADER, BST_CHECKED);
  EXPECT_TRUE(Dialog().Ok());
  EXPECT_EQ(f.oem().nHFE_DevSetting, 2);
  EXPECT_EQ(f.oem().nHFE_TextColor, 7);
  EXPECT_EQ(f.oem().bHFE_PrintHeader, 1);
}

TEST_F(HeaderFooterDialogTest, TheStartNumberComesFromTheDistributionNumberDialog) {
  Dialog().Init();
  // Stands in for the number dialog while the click is handled. It changes number and form
  // together, and the edit must follow both: 4711 appears without the zeros that the old form
  // would put in front.
  f.services.dialogs[183] = [this] {
    EXPECT_EQ(f.work().distributionCaller, 2) << "the dialog edits the header and footer's number";
    f.oem().dwHFE_StartNumber = 4711;
    f.oem().bHFE_Digit = 1;
    return IDOK;
  };
  Command(BN_CLICKED, IDC_HFE_NUMBER_EDIT);
  EXPECT_EQ(f.view.GetText(IDC_HFE_START_NUMBER), L"4711");
  // Comparing the whole list also proves that the dialog ran only once.
  EXPECT_EQ(f.services.dialogsRun, (std::vector<int>{183}));
}

TEST_F(HeaderFooterDialogTest, DefaultTakesTheSevenFieldsBack) {
  Dialog().Init();
  const OEMDEV& d = *GetDefaultOEMDev(&f.page);
  Command(BN_CLICKED, 1032);
  EXPECT_EQ(f.oem().nHFE_DevSetting, d.nHFE_DevSetting);
  EXPECT_EQ(f.oem().dwHFE_StartNumber, d.dwHFE_StartNumber);
  EXPECT_EQ(f.oem().bHFE_Digit, d.bHFE_Digit);
  EXPECT_EQ(f.oem().nHFE_PagetoPrint, d.nHFE_PagetoPrint);
  EXPECT_EQ(f.oem().nHFE_TextColor, d.nHFE_TextColor);
  EXPECT_EQ(f.oem().bHFE_PrintFooter, d.bHFE_PrintFooter);
  // The controls must follow the record back, not just the record its defaults.
  EXPECT_EQ(f.view.GetCheck(IDC_HFE_PRINT_FOOTER), d.bHFE_PrintFooter != 0 ? BST_CHECKED : BST_UNCHECKED);
}

TEST_F(HeaderFooterDialogTest, WithoutRightsOnlyTheNumbersEditButtonStays) {
  // Init settles what is enabled, so the right has to be gone before it runs.
  f.RevokePermission();
  Dialog().Init();
  for (int id : {IDC_HFE_PRESET, IDC_HFE_PRINT_HEADER, IDC_HFE_PRINT_FOOTER, IDC_HFE_PAGES, IDC_HFE_COLOR, 1032})
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  // The number's dialog can still be opened, although nothing else in the list above can be used.
  EXPECT_TRUE(f.view.IsEnabled(IDC_HFE_NUMBER_EDIT));
}

}  // namespace
