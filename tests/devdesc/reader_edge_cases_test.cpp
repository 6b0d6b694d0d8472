// The description's value rules and list readers on a file made of edge cases.
#include <gtest/gtest.h>

#include "devdesc_test_util.h"
#include "common/facts/system_facts.h"
#include "dproc/uni/model/features/staple_punch_positions.h"

namespace {

// Pins down how file values become fields when the input is missing, odd or out of range. The
// first test builds without a file and expects the default switches; the others read
// DEVDESC_FIXTURE.XQF, whose entries are made to hit one rule each or a few. The fixture builds a
// new description before each test, so a test may alter its own. Where the library matters, a
// second description is built for the other one.
TEST(DevDescDefaults, AFileWithoutFeatureSettingKeepsTheDefaultSwitches) {
  DevDescPtr d(BuildDevDesc(nullptr, DevDescLibrary::Other));
  ASSERT_NE(d, nullptr);
  // Walks the whole switch array, so a new switch is expected to be 0 until it is listed below
  // with another default.
  for (size_t i = 0; i < kDevSwitchCount; ++i) {
    const auto s = static_cast<DevSwitch>(i);
    int32_t expected = 0;
    switch (s) {
      case DevSwitch::Separator_HostName:
      case DevSwitch::Separator_AccessNum:
      case DevSwitch::Dlg_ColorSetting:
      case DevSwitch::ColorSetting_MngProf:
      case DevSwitch::ColAdj_DLMgr:
      case DevSwitch::ColAdj_MngProf:
      case DevSwitch::Dlg_MediaType_DevStatus:
      case DevSwitch::MediaTypeInfo:
      case DevSwitch::VerifyAuthentic:
        expected = 1;
        break;
      case DevSwitch::PPS_LVEditLines:
        expected = 20;
        break;
      default:
        break;
    }
    EXPECT_EQ(d->Switch[i], expected) << i;
  }
  EXPECT_EQ(d->PaperSizeRows, nullptr);
  EXPECT_EQ(d->MachineInfoRows, nullptr);
}

class EdgeCases : public testing::Test {
 protected:
  void SetUp() override {
    desc_ = BuildFrom(L"DEVDESC_FIXTURE.XQF", DevDescLibrary::UserInterface);
    ASSERT_NE(desc_, nullptr);
  }
  DevDescPtr desc_;
};

struct SwitchCase {
  DevSwitch field;
  int32_t expected;
  const char* why;
};

TEST_F(EdgeCases, FeatureSettingValueRules) {
  // One value can decide two fields: "Driver" sets both separate-page switches, and TYPE3 turns
  // the colour dialog on and also gives its type, 3.
  const SwitchCase cases[] = {
      {DevSwitch::SeparatePagePrint, 1, "Driver is not Disable"},
      {DevSwitch::SeparatePageByDriver, 1, "Driver"},
      {DevSwitch::Dlg_ColorAdjust, 1, "TYPE3 is not Disable"},
      {DevSwitch::Dlg_ColorAdjustType, 3, "TYPE3"},
      {DevSwitch::OHP_Interleave, 1, "Enable"},
      {DevSwitch::OHP_Interleave_op, 1, "neither Enable nor Disable: the interleave switch"},
      {DevSwitch::QVPJLVer, 0, "-3 is not above 0"},
      {DevSwitch::PPS_LVEditLines, 20, "5 is clamped to 20"},
      {DevSwitch::PrinterOverlay_MgrType, 1, "TYPE0 names no type: present gives 1"},
      {DevSwitch::CopyProtect_DlgType, 7, "TYPE7"},
      {DevSwitch::Dlg_ColorSetting, 1, "TYPE999 keeps the default"},
      {DevSwitch::HolePunch, 1, "values compare ignoring case"},
      {DevSwitch::BindingEdge, 1, "4Bind"},
      {DevSwitch::UserAuthentication, 1, "one row sets two fields"},
      {DevSwitch::UserAuthenticationSetting, 1, "one row sets two fields"},
      {DevSwitch::Staple, 1, "Enable"},
      {DevSwitch::Separator_HostName, 1, "default"},
  };
  for (const SwitchCase& c : cases) EXPECT_EQ(desc_->sw(c.field), c.expected) << c.why;
}

TEST_F(EdgeCases, JapaneseLocaleSmoothingOnlyInTheUserInterfaceLibrary) {
  // 81 is Japan's country code. The result depends on the locale of the machine running the test,
  // so the expectation looks it up too.
  EXPECT_EQ(desc_->sw(DevSwitch::Smoothing), GetLocaleCountry() == 81 ? 1 : 0);
  DevDescPtr plugin = BuildFrom(L"DEVDESC_FIXTURE.XQF", DevDescLibrary::Other);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->sw(DevSwitch::Smoothing), 0);
}

TEST_F(EdgeCases, DevInfoNumbersAndWords) {
  EXPECT_EQ(desc_->PdlNumber1, 3016);
  EXPECT_EQ(desc_->PdlNumber2, 16);
  EXPECT_EQ(desc_->PrintRateUnit, 1) << "an unknown unit";
  EXPECT_EQ(desc_->MachineEncryption, 2);
  EXPECT_EQ(desc_->ColorClass, 1);
  // Class and device are read separately: a class of 1 does not switch the device field on.
  EXPECT_EQ(desc_->ColorDevice, 0) << "no ColorDevice row";
}

TEST_F(EdgeCases, EmptyPaperListHoldsOnlyTheEndRow) {
  // The section exists but has no items, so there is a list with just an end row; without the
  // section the pointer is null, as in the defaults test.
  ASSERT_NE(desc_->PaperSizeRows, nullptr);
  EXPECT_EQ(desc_->PaperSizeRows[0].head.keyword[0], '\0');
  EXPECT_EQ(desc_->PaperSizeRows[0].head.rowSize, 1004);
  EXPECT_EQ(desc_->UserPaperMaxWidth, 0);
}

TEST_F(EdgeCases, ATrayWithFlagZeroEndsTheTrayList) {
  const INTRAYROW* trays = desc_->InTrayRows;
  ASSERT_NE(trays, nullptr);
  // Row 1 has an empty keyword, which ends any walk by keyword. The rows behind it are still
  // filled, so InTray3 sits at index 2, but neither counting nor FindRow gets there.
  EXPECT_EQ(CountRows(trays), 1u);
  EXPECT_STREQ(trays[1].command, "hidden") << "the command is kept even without a keyword";
  EXPECT_STREQ(trays[2].head.keyword, "InTray3");
}

TEST_F(EdgeCases, OnlyAProperSuffixRenamesATray) {
  const MEDIATYPETRAYROW* media = desc_->MediaTypeTrayRows;
  ASSERT_NE(media, nullptr);
  // The item's name, which ends in the tray's keyword InTray1, has replaced that keyword. A tray
  // no item names keeps its own, like InTrayAuto in the model's list.
  EXPECT_STREQ(media[0].head.keyword, "Media_InTray1");
  EXPECT_STREQ(media[0].name, L"Tray 1 Media");
}

TEST_F(EdgeCases, ResolutionKeywordNumbers) {
  const RESOLUTIONROW* reso = desc_->ResolutionRows;
  ASSERT_EQ(CountRows(reso), 3u);
  // The number is looked for from the sixth character of the keyword on; where none is found it is
  // 0, not an error.
  EXPECT_EQ(reso[0].keyNumber, 0) << "fewer than six characters";
  EXPECT_EQ(reso[1].keyNumber, 0) << "no digit from the sixth on";
  EXPECT_EQ(reso[2].keyNumber, 1200);
  EXPECT_EQ(reso[2].third, 5);
  EXPECT_EQ(reso[2].head.value, 2);
  const OPTIONITEM144* smoothing = desc_->SmoothingRows;
  EXPECT_EQ(smoothing[0].head.value, 2) << "the last digit";
  EXPECT_EQ(smoothing[1].head.value, 0);
}

TEST_F(EdgeCases, FourBindingLeavesThePositionsUnset) {
  // The data sets four binding edges and has no staple rows: the sort still reports success and
  // the null list stays null.
  ASSERT_TRUE(SortFinishOptionRows(*desc_));
  EXPECT_EQ(desc_->StapleRows, nullptr);
}

}  // namespace
