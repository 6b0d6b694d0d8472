// The stamp group of the Watermarks/Forms page's full template on a
// recording view: the switches from the record and back through the rules,
// the device's presets in their list, the enable rules, the device that
// did not answer, the dialogs the buttons open, and Default.
#include <gtest/gtest.h>

#include <iterator>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"
#include "dproc/uni/marks/stamps/stamp_device_read.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/pages/watermarks/watermark_page.h"
#include "page_fixture.h"
#include "stamps_fixture.h"

namespace {

constexpr uint32_t kAnswered = kStampReadFactsAsked | kStampReadPresetsAsked;

class StampGroupTest : public ::testing::Test {
 protected:
  StampGroupTest()
      : f({IDC_WO_WATERMARK, IDC_WO_WATERMARK_LIST, IDC_WO_WATERMARK_EDIT, IDC_WO_DEFAULT, IDC_WO_COPY_PROTECT,
           IDC_WO_COPY_PROTECT_SETTING, IDC_WO_DATE_TIME, IDC_WO_PAGE_NUMBER, IDC_WO_DATE_TIME_SETTING,
           IDC_WO_HEADER_FOOTER, IDC_WO_HEADER_FOOTER_DEVICE, IDC_WO_HEADER_FOOTER_SETTING, IDC_WO_NUMBERING,
           IDC_WO_NUMBERING_SETTING, IDC_WO_COPY_PROTECT_STOP, IDC_WO_DATE_TIME_STOP, IDC_WO_PAGE_NUMBER_STOP,
           IDC_WO_HEADER_FOOTER_STOP, IDC_WO_NUMBERING_STOP}),
        page(*f.env) {
    ResetHeaderFooterPresets();
    // The device reported its third preset by name.
    wcscpy(g_opt_HFE_SelectDevSetting_Work[2].name, L"Office");
    g_opt_HFE_SelectDevSetting_Work[2].registered = 1;
    f.oem().nHFE_DevSetting = 3;
    f.oem().bHeadFooter = 1;
  }
  ~StampGroupTest() override { ResetHeaderFooterPresets(); }
  void Show(uint32_t deviceRead) {
    f.work().stampDeviceRead = deviceRead;
    page.Init();
    page.BeforeRules();
    page.Refresh();
    f.view.ClearCalls();
  }
  void Click(int id, int state) {
    f.view.SetCheck(id, state);
    Command(BN_CLICKED, id);
  }
  void Command(WORD code, int id) {
    bool keep = false;
    page.Command(code, static_cast<WORD>(id), &keep);
  }

  StampsFixture stamps;
  PageFixture f;
  WatermarkPage page;
};

TEST_F(StampGroupTest, TheSwitchesAndTheDevicesPresetsShowTheRecord) {
  f.oem().bCopyProtect = 1;
  f.oem().DateTimePageNo.bPageNo = 1;
  Show(kAnswered);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_HEADER_FOOTER), BST_CHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_COPY_PROTECT), BST_CHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_DATE_TIME), BST_UNCHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_PAGE_NUMBER), BST_CHECKED);
  ASSERT_EQ(f.view.ItemCount(IDC_WO_HEADER_FOOTER_DEVICE), 20);
  EXPECT_EQ(f.view.ItemText(IDC_WO_HEADER_FOOTER_DEVICE, 0), L"Device Setting 1");
  EXPECT_EQ(f.view.ItemText(IDC_WO_HEADER_FOOTER_DEVICE, 2), L"*Office");
  EXPECT_EQ(f.view.GetSel(IDC_WO_HEADER_FOOTER_DEVICE), 2);
  // Each button follows its switch; date/time follows either stamp.
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_HEADER_FOOTER_DEVICE));
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_HEADER_FOOTER_SETTING));
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_COPY_PROTECT_SETTING));
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_DATE_TIME_SETTING));

  f.oem().nHFE_DevSetting = 0;  // names no preset: nothing chosen
  page.Refresh();
  EXPECT_EQ(f.view.GetSel(IDC_WO_HEADER_FOOTER_DEVICE), kNoItem);
}

TEST_F(StampGroupTest, SwitchesGoThroughTheRulesAndTheirButtonsFollow) {
  struct Case {
    int id;
    uint8_t OEMDEV::*field;
    int button;
  };
  const Case cases[] = {
      {IDC_WO_COPY_PROTECT, &OEMDEV::bCopyProtect, IDC_WO_COPY_PROTECT_SETTING},
      {IDC_WO_HEADER_FOOTER, &OEMDEV::bHeadFooter, IDC_WO_HEADER_FOOTER_SETTING},
  };
  for (const Case& c : cases) {
    f.oem().*c.field = 0;
    Show(kAnswered);
    Click(c.id, BST_CHECKED);
    EXPECT_EQ(f.oem().*c.field, 1) << c.id;
    EXPECT_TRUE(f.view.IsEnabled(c.button)) << c.id;
    EXPECT_EQ(f.SheetChanges(), 1) << c.id;
    f.services.answers.push_back(101);  // the rules refuse switching it off
    Click(c.id, BST_UNCHECKED);
    EXPECT_EQ(f.oem().*c.field, 1) << c.id;
    EXPECT_EQ(f.view.GetCheck(c.id), BST_CHECKED) << c.id;
    Click(c.id, BST_UNCHECKED);
    EXPECT_EQ(f.oem().*c.field, 0) << c.id;
    EXPECT_FALSE(f.view.IsEnabled(c.button)) << c.id;
  }
  Click(IDC_WO_DATE_TIME, BST_CHECKED);
  EXPECT_EQ(f.oem().DateTimePageNo.bDateTime, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_DATE_TIME_SETTING));
  Click(IDC_WO_DATE_TIME, BST_UNCHECKED);
  Click(IDC_WO_PAGE_NUMBER, BST_CHECKED);
  EXPECT_TRUE(f.view.IsEnabled(IDC_WO_DATE_TIME_SETTING)) << "the page number alone opens it too";
  Click(IDC_WO_PAGE_NUMBER, BST_UNCHECKED);
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_DATE_TIME_SETTING));
}

TEST_F(StampGroupTest, ChoosingAPresetStoresItsValue) {
  Show(kAnswered);
  f.Choose(IDC_WO_HEADER_FOOTER_DEVICE, 7);
  Command(CBN_SELENDOK, IDC_WO_HEADER_FOOTER_DEVICE);
  EXPECT_EQ(f.oem().nHFE_DevSetting, 7);
  EXPECT_EQ(f.SheetChanges(), 1);
  f.services.answers.push_back(100);
  f.Choose(IDC_WO_HEADER_FOOTER_DEVICE, 9);
  Command(CBN_SELENDOK, IDC_WO_HEADER_FOOTER_DEVICE);
  EXPECT_EQ(f.oem().nHFE_DevSetting, 7);
  EXPECT_EQ(f.view.GetSel(IDC_WO_HEADER_FOOTER_DEVICE), 6);
}

// A device that does not answer (or refuses) leaves the driver's stamps
// usable: a person still sets date stamps and copy protection offline.
TEST_F(StampGroupTest, WhileTheDeviceHasNotAnsweredItsStampsStayUsable) {
  // As the page's opening left the session a moment ago: its first
  // activation does not ask again.
  for (uint32_t read : {kStampReadNoAnswer | kStampReadPresetsAsked | kStampReadOpeningFailed,
                        kStampReadPresetsAsked | kStampReadRefused | kStampReadOpeningFailed}) {
    f.oem().bCopyProtect = 1;
    f.oem().DateTimePageNo.bDateTime = 1;
    f.oem().bHeadFooter = 1;
    Show(read);
    for (int id : {IDC_WO_COPY_PROTECT, IDC_WO_COPY_PROTECT_SETTING, IDC_WO_DATE_TIME, IDC_WO_PAGE_NUMBER,
                   IDC_WO_DATE_TIME_SETTING, IDC_WO_HEADER_FOOTER, IDC_WO_HEADER_FOOTER_DEVICE,
                   IDC_WO_HEADER_FOOTER_SETTING}) {
      EXPECT_TRUE(f.view.IsEnabled(id)) << id << " read " << read;
    }
    // The settings stay as they are; numbering is no device stamp.
    EXPECT_EQ(f.view.GetCheck(IDC_WO_COPY_PROTECT), BST_CHECKED);
    EXPECT_TRUE(f.view.IsEnabled(IDC_WO_NUMBERING));
    EXPECT_EQ(f.work().stampDeviceRead, (read & ~kStampReadOpeningFailed) | kStampReadFactsAsked)
        << "the activation that follows the opening at once does not ask again";
  }
}

// A read that failed is asked again at a later activation (the device may
// be on now, or take the log-in); an answer is kept for the session. The
// fixture's printer has no device address, so asking again finds none.
TEST_F(StampGroupTest, AFailedDeviceReadIsAskedAgainAtALaterActivation) {
  struct Case {
    const char* name;
    uint32_t before;
    uint32_t after;
  } cases[] = {
      {"no answer", kAnswered | kStampReadNoAnswer, kStampReadFactsAsked | kStampReadNoHost},
      {"refused", kAnswered | kStampReadRefused, kStampReadFactsAsked | kStampReadNoHost},
      {"answered", kAnswered | kStampFactCopyProtect, kAnswered | kStampFactCopyProtect},
  };
  for (const Case& c : cases) {
    f.work().stampDeviceRead = c.before;
    page.BeforeRules();
    EXPECT_EQ(f.work().stampDeviceRead, c.after) << c.name;
  }
}

TEST_F(StampGroupTest, APrinterWithoutADeviceAddressKeepsItsSwitches) {
  f.oem().bCopyProtect = 1;
  Show(kStampReadFactsAsked | kStampReadPresetsAsked | kStampReadNoHost);
  for (int id : {IDC_WO_COPY_PROTECT, IDC_WO_COPY_PROTECT_SETTING, IDC_WO_DATE_TIME, IDC_WO_HEADER_FOOTER,
                 IDC_WO_HEADER_FOOTER_DEVICE})
    EXPECT_TRUE(f.view.IsEnabled(id)) << id;
  // The page's own session (a fixture printer on no network port) asks no device either.
  f.work().stampDeviceRead = 0;
  page.BeforeRules();
  EXPECT_EQ(f.work().stampDeviceRead & kStampReadNoAnswer, 0u);
}

TEST_F(StampGroupTest, TheButtonsOpenTheDialogsTheModelNames) {
  f.oem().bCopyProtect = 1;
  f.oem().bNumbering = 1;
  f.oem().DateTimePageNo.bDateTime = 1;
  Show(kAnswered);
  f.services.dialogs[185] = [this] {
    f.oem().nHFE_DevSetting = 5;
    return IDOK;
  };
  f.services.dialogs[2055] = [this] {
    f.oem().DateTimePageNo.bDateTime = 0;
    f.oem().DateTimePageNo.bPageNo = 1;
    return IDOK;
  };
  for (int id : {IDC_WO_HEADER_FOOTER_SETTING, IDC_WO_DATE_TIME_SETTING, IDC_WO_COPY_PROTECT_SETTING,
                 IDC_WO_NUMBERING_SETTING}) {
    Command(BN_CLICKED, id);
  }
  // The model's date/time/page type 1 and copy protection type 2.
  EXPECT_EQ(f.services.dialogsRun, (std::vector<int>{185, 2055, 2124, 193}));
  EXPECT_EQ(f.view.GetSel(IDC_WO_HEADER_FOOTER_DEVICE), 4) << "the preset chosen in the dialog";
  EXPECT_EQ(f.view.GetCheck(IDC_WO_DATE_TIME), BST_UNCHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_PAGE_NUMBER), BST_CHECKED);
  EXPECT_EQ(f.SheetChanges(), 2) << "only the dialogs that ended with OK";
}

TEST_F(StampGroupTest, DefaultPutsTheSwitchesBack) {
  f.oem().bCopyProtect = 1;
  f.oem().bNumbering = 1;
  f.oem().nHFE_DevSetting = 9;
  f.oem().DateTimePageNo.bPageNo = 1;
  Show(kAnswered);
  const OEMDEV& d = *GetDefaultOEMDev(&f.page);
  Command(BN_CLICKED, IDC_WO_DEFAULT);
  EXPECT_EQ(f.oem().bCopyProtect, d.bCopyProtect);
  EXPECT_EQ(f.oem().bNumbering, d.bNumbering);
  EXPECT_EQ(f.oem().bHeadFooter, d.bHeadFooter);
  EXPECT_EQ(f.oem().nHFE_DevSetting, d.nHFE_DevSetting);
  EXPECT_EQ(f.oem().DateTimePageNo.bPageNo, d.DateTimePageNo.bPageNo);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_COPY_PROTECT), d.bCopyProtect != 0 ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_GE(f.SheetChanges(), 1);
}

TEST(StampGroupTemplates, TheReducedTemplateKeepsItsOwnControlsOnly) {
  StampsFixture stamps;
  PageFixture f({IDC_WO_WATERMARK, IDC_WO_WATERMARK_LIST, IDC_WO_WATERMARK_EDIT, IDC_WO_DEFAULT});
  WatermarkPage page(*f.env);
  f.work().stampDeviceRead = 0;
  page.Init();
  page.BeforeRules();
  page.Refresh();
  EXPECT_EQ(f.work().stampDeviceRead, 0u) << "no device is asked for a template without stamps";
  bool keep = false;
  EXPECT_EQ(page.Command(BN_CLICKED, IDC_WO_COPY_PROTECT, &keep), 0);
}

}  // namespace
