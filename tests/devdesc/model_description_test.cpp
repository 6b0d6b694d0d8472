// The lumero M5X as its compiled data describes it: the facts the pages,
// the renderer and the device library rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <cstring>
#include <string>

#include "devdesc_test_util.h"
#include "common/facts/system_facts.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/model/features/section_readers.h"
#include "dproc/uni/model/features/staple_punch_positions.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/pages/cover/cover_texts.h"
#include "dproc/uni/pages/other/other_texts.h"
#include "dproc/uni/pages/paper/paper_disp_tables.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/printer/auth/auth_disp_tables.h"
#include "dproc/uni/printer/usersetting/user_setting_texts.h"

namespace {

// Holds the description built from ZEPLOR_D.XQF against fixed facts: limits, switches, paper, tray
// and finishing rows, and the texts the dialogs load from the same file. The fixture builds one
// description for the whole suite, sorts its finishing rows once and shares it through a static
// pointer, so its tests may only read. Tests that alter a description, or need another library or
// data file, build their own outside the fixture.
class ModelDescription : public testing::Test {
 protected:
  // release() hands the description over to the static pointer; from then on TearDownTestSuite has
  // to free it.
  static void SetUpTestSuite() {
    desc_ = BuildFrom(L"ZEPLOR_D.XQF").release();
    ASSERT_NE(desc_, nullptr);
    // Fills in the binding positions of the staple and punch rows, which the finishing test below
    // expects to find.
    SortFinishOptionRows(*desc_);
  }
  static void TearDownTestSuite() {
    FreeDevDesc(desc_);
    desc_ = nullptr;
  }
  static DEVDESC* desc_;
};
DEVDESC* ModelDescription::desc_ = nullptr;

TEST_F(ModelDescription, IsAMonochromeModelWithCopyAndUserSizeLimits) {
  const DEVDESC& d = *desc_;
  EXPECT_EQ(d.ColorDevice, 0);
  EXPECT_EQ(d.ColorClass, 2);
  EXPECT_EQ(d.CopiesMin, 1);
  EXPECT_EQ(d.CopiesMax, 9999);
  // Both sources of the user-size limits agree.
  EXPECT_EQ(d.UserPaperWidthMin, 762);
  // Tenths of a millimetre: 2970 is 297 mm, the minimum width of 762 is 76.2 mm or 3 inches, and
  // the maximum length of 4318 is 17 inches.
  EXPECT_EQ(d.UserPaperWidthMax, 2970);
  EXPECT_EQ(d.UserPaperLengthMin, 1270);
  EXPECT_EQ(d.UserPaperLengthMax, 4318);
  // One set comes from the range section, the other goes with the paper rows. A change to the data
  // has to be made in both places.
  EXPECT_EQ(d.UserPaperMinWidth, d.UserPaperWidthMin);
  EXPECT_EQ(d.UserPaperMaxWidth, d.UserPaperWidthMax);
  EXPECT_EQ(d.UserPaperMinLength, d.UserPaperLengthMin);
  EXPECT_EQ(d.UserPaperMaxLength, d.UserPaperLengthMax);
  EXPECT_EQ(d.UserPaperMargins[0], 42);
  EXPECT_EQ(d.PrintRatePPM, 35);
  EXPECT_EQ(d.PrintRateUnit, 4);
  EXPECT_EQ(d.PdlNumber1, 3);
  EXPECT_EQ(d.MachineEncryption, 1);
  EXPECT_EQ(d.PaperFigureMFP, 1);
  EXPECT_EQ(d.DensityMin, -5);
  EXPECT_EQ(d.DensityMax, 1);
  EXPECT_EQ(d.BrightnessMax, 0) << "no colour adjustment on a monochrome model";
}

TEST_F(ModelDescription, SwitchesFollowTheFeatureSettings) {
  const DEVDESC& d = *desc_;
  EXPECT_EQ(d.sw(DevSwitch::Staple), 1);
  EXPECT_EQ(d.sw(DevSwitch::HolePunch), 1);
  EXPECT_EQ(d.sw(DevSwitch::Folding), 1);
  EXPECT_EQ(d.sw(DevSwitch::SeparatePagePrint), 1);
  // One setting feeds both separate-page switches: the value "Driver" turns the feature on and
  // also says who does it.
  EXPECT_EQ(d.sw(DevSwitch::SeparatePageByDriver), 1);
  EXPECT_EQ(d.sw(DevSwitch::Dlg_ColorAdjust), 0);
  // The type keeps its number although the dialog itself is off, so it cannot serve as a test for
  // the dialog.
  EXPECT_EQ(d.sw(DevSwitch::Dlg_ColorAdjustType), 1);
  EXPECT_EQ(d.sw(DevSwitch::BookletPrint), 1);
  EXPECT_EQ(d.sw(DevSwitch::BindingEdge), 0);
  EXPECT_EQ(d.sw(DevSwitch::UserAuthentication), 1);
  EXPECT_EQ(d.sw(DevSwitch::UserAuthenticationSetting), 1);
  EXPECT_EQ(d.sw(DevSwitch::CopyProtect_DlgType), 2);
  EXPECT_EQ(d.sw(DevSwitch::QVPJLVer), 2);
  // Above the lower limit of 20 lines, so the value from the data stands as it is.
  EXPECT_EQ(d.sw(DevSwitch::PPS_LVEditLines), 100);
  // Depends on the Windows the test runs on, not just on the data, so the expectation asks the
  // same question.
  EXPECT_EQ(d.sw(DevSwitch::PPS_TabPaper), IsNT6OrLater() ? 0 : 1);
}

TEST_F(ModelDescription, PaperRowsForA4LetterAndTheUserSize) {
  const PAPERROW* a4 = FindRow(desc_->PaperSizeRows, "A4");
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(a4->head.rowSize, 1004);
  // The value is the Windows paper number: 9 is DMPAPER_A4, and below 1 is DMPAPER_LETTER and 256
  // is DMPAPER_USER.
  EXPECT_EQ(a4->head.value, 9);
  EXPECT_EQ(a4->head.iconId, kConstrainedIconId);
  EXPECT_EQ(a4->width, 2100);
  EXPECT_EQ(a4->length, 2970);
  EXPECT_STREQ(a4->name, L"A4");
  EXPECT_STREQ(a4->nameCopy, L"A4");
  EXPECT_STREQ(a4->secondText, L"210 x 297 mm");
  // PostScript page sizes are in points of 1/72 inch: 210 mm * 72 / 25.4 = 595.3 gives 595, and
  // 297 mm gives 841.9, rounded to 842.
  EXPECT_STREQ(a4->command, "<</PageSize [595 842] /ImagingBBox null>> setpagedevice");
  EXPECT_EQ(a4->groupB[1], 842);
  EXPECT_EQ(a4->marginsFlag, 1);
  EXPECT_EQ(a4->margins[3], 42);
  EXPECT_EQ(a4->areaFlag, 1);
  EXPECT_EQ(a4->altDefined, 1);
  EXPECT_STREQ(a4->altKeyword, "A5");
  // The width of the A5 named as alternative, 148 mm in tenths.
  EXPECT_EQ(a4->altValues[1], 1480);

  const PAPERROW* letter = FindRow(desc_->PaperSizeRows, "Letter");
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->head.value, 1);
  EXPECT_EQ(letter->width, 2159);
  EXPECT_EQ(letter->length, 2794);
  EXPECT_STREQ(letter->command, "<</PageSize [612 792] /ImagingBBox null>> setpagedevice");

  const PAPERROW* user = FindRow(desc_->PaperSizeRows, "UserPaper");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->head.value, 256);
  EXPECT_EQ(user->altDefined, 0);

  // Counting stops at the empty keyword, so the count is also the index of the end row.
  const size_t n = CountRows(desc_->PaperSizeRows);
  EXPECT_EQ(desc_->PaperSizeRows[n].head.rowSize, 1004) << "the end row carries the row size";
}

TEST_F(ModelDescription, TrayListEndsAfterTheLastTray) {
  const INTRAYROW* trays = desc_->InTrayRows;
  ASSERT_NE(trays, nullptr);
  ASSERT_EQ(CountRows(trays), 6u);
  EXPECT_STREQ(trays[0].head.keyword, "InTrayAuto");
  EXPECT_STREQ(trays[5].head.keyword, "InTrayManual");
  // 4 is DMBIN_MANUAL, the Windows number for manual feed; the per-page list's PPSMANUAL row below
  // carries the same one.
  EXPECT_EQ(trays[5].head.value, 4);
  EXPECT_STREQ(trays[5].name, L"Bypass Tray");
  EXPECT_STREQ(trays[5].command, "<</ManualFeed true>> setpagedevice");
  // Index 6 is the end row behind six trays, and it still carries the row size.
  EXPECT_EQ(trays[6].head.rowSize, 256);

  const MEDIATYPETRAYROW* media = desc_->MediaTypeTrayRows;
  ASSERT_NE(media, nullptr);
  EXPECT_STREQ(media[0].head.keyword, "InTrayAuto") << "no item names the automatic tray";
  EXPECT_STREQ(media[1].head.keyword, "MediaType_InTray1");
  EXPECT_STREQ(media[1].name, L"Tray 1");
  // Trays of the device are numbered above DMBIN_USER (256): tray 1 is 257, and the cover list's
  // tray 2 is 258.
  EXPECT_EQ(media[1].head.value, 257);
  EXPECT_EQ(media[1].head.rowSize, 112);

  const OPTIONITEM144* covers = desc_->FCoverTrayRows;
  ASSERT_NE(covers, nullptr);
  EXPECT_STREQ(covers[2].head.keyword, "FCover_Tray2");
  EXPECT_EQ(covers[2].head.value, 258);
  EXPECT_EQ(FindRow(desc_->PerPageListPaperSrcRows, "PPSMANUAL")->head.value, 4);
  EXPECT_EQ(desc_->OHPIntTrayRows, nullptr) << "this model has no transparency interleaving";
}

// The positions' groups are for the three binding positions; a model that
// binds on four edges ("BindingEdge") has no such groups and keeps its rows'
// positions as they were, while a model of three gets them.
TEST(FinishingPositions, OnlyAModelOfThreeBindingPositionsGetsThem) {
  // Runs the same data twice with just the binding switch differing, so a difference in the result
  // comes from the switch.
  for (const int32_t fourBind : {0, 1}) {
    SCOPED_TRACE(fourBind != 0 ? "four binding edges" : "three binding positions");
    DevDescPtr desc = BuildFrom(L"ZEPLOR_D.XQF");
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(FindRow(desc->StapleRows, "OneStapleLeftTop"), nullptr);
    // Has to be set before the sort, which decides by it. The description is built anew in each
    // round because it is altered here.
    desc->Switch[static_cast<size_t>(DevSwitch::BindingEdge)] = fourBind;
    for (POSITIONROW* rows : {desc->StapleRows, desc->HolePunchRows}) {
      // The marker -7 appears in none of the expected groups, so a group left alone can be told
      // from one written with the numbers it had before.
      for (size_t i = 0; rows[i].head.keyword[0] != '\0'; ++i) std::fill(std::begin(rows[i].positions), std::end(rows[i].positions), -7);
    }
    // Succeeds in both rounds; the return value does not tell whether positions were written.
    ASSERT_TRUE(SortFinishOptionRows(*desc));
    const POSITIONROW* staple = FindRow(desc->StapleRows, "OneStapleLeftTop");
    const POSITIONROW* punch = FindRow(desc->HolePunchRows, "TwoHolesLeft");
    ASSERT_NE(punch, nullptr);
    const int32_t untouched[4] = {-7, -7, -7, -7};
    const int32_t stapleRight[4] = {1, 110, 4, 110};
    const int32_t punchRight[4] = {1, 112, 5, 121};
    // Skips the first group of four numbers and compares the second, the one for right binding.
    // The three arrays have the same size, so sizeof untouched fits either choice.
    EXPECT_EQ(std::memcmp(staple->positions + 4, fourBind != 0 ? untouched : stapleRight, sizeof untouched), 0);
    EXPECT_EQ(std::memcmp(punch->positions + 4, fourBind != 0 ? untouched : punchRight, sizeof untouched), 0);
  }
}

TEST_F(ModelDescription, FinishingPositionsAndOtherLists) {
  const POSITIONROW* staple = FindRow(desc_->StapleRows, "OneStapleLeftTop");
  ASSERT_NE(staple, nullptr);
  const int32_t rightBinding[4] = {1, 110, 4, 110};
  EXPECT_EQ(std::memcmp(staple->positions + 4, rightBinding, sizeof rightBinding), 0);
  // Every substitute names an option of the list.
  for (const POSITIONROW* rows : {desc_->StapleRows, desc_->HolePunchRows}) {
    for (size_t i = 0; rows[i].head.keyword[0] != '\0'; ++i) {
      // The twelve positions are three groups of four, one for each binding position. A group
      // starting with 0 is skipped; otherwise its third number has to be the value of a row in the
      // same list. In the group {1, 110, 4, 110} that is 4, so some staple row must have the value
      // 4.
      for (int g = 0; g < 3; ++g) {
        if (rows[i].positions[4 * g] == 0) continue;
        bool found = false;
        for (size_t j = 0; rows[j].head.keyword[0] != '\0'; ++j)
          found |= rows[j].head.value == rows[i].positions[4 * g + 2];
        EXPECT_TRUE(found) << rows[i].head.keyword;
      }
    }
  }
  const RESOLUTIONROW* reso = desc_->ResolutionRows;
  ASSERT_EQ(CountRows(reso), 3u);
  EXPECT_EQ(reso[1].head.value, 1);
  EXPECT_EQ(reso[0].keyNumber, 4);  // bit depth from the keyword
  EXPECT_EQ(reso[1].xDpi, 600);
  EXPECT_EQ(reso[1].keyNumber, 1);
  EXPECT_EQ(reso[2].xDpi, 1200);
  EXPECT_EQ(reso[2].keyNumber, 1);
  EXPECT_EQ(desc_->CollateRows[0].head.value, 1);
  EXPECT_EQ(desc_->CollateRows[0].need, 1);
  EXPECT_STREQ(desc_->CollateRows[0].text1, "<</Collate true>> setpagedevice");
  ASSERT_EQ(desc_->MachineInfoCount, 4);
  EXPECT_STREQ(desc_->MachineInfoRows[2].name, "M5X_55");
  EXPECT_STREQ(desc_->MachineInfoRows[2].entries[0].key, "PrintRate");
  // Entries stay text: "55" is a string of this machine's row, while the description's own print
  // rate is the number 35.
  EXPECT_STREQ(desc_->MachineInfoRows[2].entries[0].value, "55");
  // This number comes with the user interface library; built for another library, the same row has
  // 0.
  EXPECT_EQ(FindRow(desc_->BindingEdgeMFPRows, "TopBinding")->head.value, 17);
  EXPECT_EQ(FindRow(desc_->DensityRows, "NME_Density_Dark")->head.value, 3);
  EXPECT_EQ(FindRow(desc_->SmoothingRows, "Smoothing_Level2")->head.value, 2);
  // 1033 is 0x0409, English (United States).
  EXPECT_EQ(desc_->Country, 1033);  // the language id of the model's country
}

TEST(ModelTexts, ADisplayRowAndAMessage) {
  XqfFile f(XqfOpen(L"ZEPLOR_D.XQF"));
  ASSERT_TRUE(f);
  // Fills a global table, which keeps these texts after the test ends.
  ASSERT_TRUE(ReadDispStrSection(f.get(), kDispProperty0Section, g_DispProperty0));
  EXPECT_STREQ(g_DispProperty0[1].text, L"Paper View");
  EXPECT_STREQ(g_DispProperty0[14].text, L"Restore Defaults");

  HGLOBAL h = AllocMsgStrBlock();
  ASSERT_NE(h, nullptr);
  // The block is global memory reached through a handle: the pointer and the texts read through it
  // hold until GlobalUnlock, so the comparisons come first and the free last.
  auto* block = static_cast<MSGSTRBLOCK*>(GlobalLock(h));
  ASSERT_TRUE(ReadMsgStrSection(f.get(), "MessageStr", block));
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(std::wstring(block->Text(281)).rfind(L"This printer requires user authentication", 0), 0u);
  EXPECT_STREQ(block->Text(7), L"lumero M5X");
  EXPECT_STREQ(block->Text(9), L"");  // no item for it
  GlobalUnlock(h);
  FreeMsgStrBlock(h);
}

// The dialogs' display tables as the attach fills them from the model's data:
// every row gets a text.
TEST(ModelTexts, DialogTablesGetEveryTextFromTheModel) {
  XqfFile f(XqfOpen(L"ZEPLOR_D.XQF"));
  ASSERT_TRUE(f);
  // Borrows the open file, so f has to stay open until the last loader below has run.
  const DEVICEDATAREAD data{f.get(), nullptr};
  LoadPresetDialogTexts(data);
  LoadAuthDialogTexts(data);
  LoadPaperPageTexts(data);
  LoadUserSettingTexts(data);
  LoadCoverTexts(data.file);
  LoadOtherPageTexts(data.file);
  for (const DISPSTRTBL* table : {g_DispSaveEasySet, g_DispEditEasySet, g_DispEasySetOpt, g_DispAuthenticationSetting,
                                  g_DispAuthenticationSVSetting, g_DispProperty1, g_DispUserPaper, g_DispMediaType,
                                  g_DispMediaTypeAuto, g_DispUserSetting, g_DispProperty3, g_DispPropertyOther}) {
    // A first id of 0 ends a table. The row's key goes into the message, so a failure names the
    // text that is missing.
    for (const DISPSTRTBL* row = table; row->ids[0] != 0; ++row) EXPECT_NE(row->text[0], L'\0') << row->key;
  }
  // A text that is merely present could still belong to another row, so one row of several tables
  // is compared in full.
  EXPECT_STREQ(g_DispSaveEasySet[0].text, L"Save Easy Set");
  EXPECT_STREQ(g_DispAuthenticationSetting[3].text, L"&Registered User");
  EXPECT_STREQ(g_DispMediaTypeAuto[0].text, L"Paper Settings - auto tray");
  EXPECT_STREQ(g_DispProperty3[7].text, L"Transparency Interleaving");
  EXPECT_STREQ(g_DispPropertyOther[2].text, L"E-mail Notification");
}

TEST(ModelDescriptionOtherLibraries, BindingEdgeValuesComeOnlyFromTheUserInterfaceTable) {
  DevDescPtr plugin = BuildFrom(L"ZEPLOR_D.XQF", DevDescLibrary::Other);
  ASSERT_NE(plugin, nullptr);
  const OPTIONITEM144* top = FindRow(plugin->BindingEdgeMFPRows, "TopBinding");
  ASSERT_NE(top, nullptr);
  // The row and its name come from the data file for either library; just the value depends on the
  // library, and it stays 0 here.
  EXPECT_EQ(top->head.value, 0);
  EXPECT_STREQ(top->name, L"Top");
}

TEST(ColorVariant, BuildsFromTheSameSourcesAndSaysColour) {
  DevDescPtr color = BuildFrom(L"ZEPLOR_D_COLOR.XQF");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->ColorDevice, 1);
  EXPECT_EQ(color->ColorClass, 1);
  EXPECT_EQ(color->sw(DevSwitch::Dlg_ColorAdjust), 1);
  EXPECT_EQ(color->sw(DevSwitch::TwoColor), 1);
  // Brightness goes as far as the page set-up's transfer curves.
  EXPECT_EQ(color->BrightnessMin, -15);
  EXPECT_EQ(color->BrightnessMax, 15);
  // Everything else is the monochrome model's.
  EXPECT_EQ(color->CopiesMax, 9999);
  EXPECT_EQ(FindRow(color->PaperSizeRows, "A4")->head.value, 9);
  EXPECT_EQ(CountRows(color->InTrayRows), 6u);
}

}  // namespace
