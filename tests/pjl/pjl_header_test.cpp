// Which lines of each PJL header entry a job gets, in the file's order, and
// the end of job.
#include <cstring>
#include <string>
#include <vector>

#include "common/facts/user_reg_key.h"
#include "common/auth/auth_keys.h"
#include "pjl_fixture.h"

using Lines = std::vector<std::string>;

class HeaderTest : public PjlTest {};

// Entries follow the table, but the lines inside one follow the writer's own order: "Comment"
// precedes "DateStamp" and "SecPassword" comes last, although the table lists them otherwise.
// "nonui1" differs in case and "Embeded_3" is no entry the header writes, so neither adds a line.
// Output method 3 selects the "SecurePrint" lines in both "JobRetention" and "OutputMethod".
TEST_F(HeaderTest, EntriesInTheFilesOrderAndOnlyByExactName) {
  oem_->nOutputMethod = 3;
  Fixture().start.Set({
      {"JobRetention", {{"SecurePrint", "retention\\n"}}},
      {"NonUI1", {{"StartJob", "start\\n"}, {"DateStamp", "date\\n"}, {"Comment", "comment\\n"}}},
      {"nonui1", {{"StartJob", "again\\n"}}},
      {"OutputMethod", {{"SecPassword", "password\\n"}, {"SecurePrint", "secure\\n"}, {"SecurePrintId", "id\\n"}}},
      {"Embeded_3", {{"Anything", "hook\\n"}}},
  });
  EXPECT_EQ(HeaderWrites(), (Lines{"retention\n", "start\n", "comment\n", "date\n", "secure\n", "id\n", "password\n"}));
}

// Several settings are not literal counts. Density counts down from level 6 and stops there: -5
// gives level 1, while 0 and 2 both give level 6. nNup 2 gives "4up", and 8 finds no line in this
// list. A feature that is on but lacks what it needs takes its OFF line, as with a chapter mode
// without pages or copy protection without a stamp.
TEST_F(HeaderTest, RuleCases) {
  struct Case {
    const char* entry;
    std::vector<std::string> lines;  // the entry's lines
    // A plain function pointer, so the lambdas can't capture; whatever a case needs has to be set
    // through the OEMDEV it receives.
    void (*set)(OEMDEV&);
    // Empty means the entry writes nothing at all, which is different from its OFF or NO line
    // being written.
    Lines expected;
  } cases[] = {
      {"JobName", {"JobNameAuto", "JobNameCustom"}, [](OEMDEV& o) { o.nJobNameMode = 1; }, {"JobNameCustom"}},
      {"Collate", {"CollateON", "CollateOFF"}, [](OEMDEV& o) { o.bCollate = 0; }, {"CollateOFF"}},
      {"Duplex", {"DuplexON", "DuplexOFF"}, [](OEMDEV& o) { o.nDuplex = 1; }, {"DuplexOFF"}},
      {"Duplex", {"DuplexON", "DuplexOFF"}, [](OEMDEV& o) { o.nDuplex = 2; }, {"DuplexON"}},
      {"Finish",
       {"FinishLeft1Point", "FinishAny2Point", "CenterStaple", "FinishNone"},
       [](OEMDEV& o) { o.bStaple = 1, o.nStapleMode = 6; },
       {"FinishAny2Point"}},
      {"Finish",
       {"FinishLeft1Point", "CenterStaple", "FinishNone"},
       [](OEMDEV& o) { o.bStaple = 0, o.bCenterStapleFold = 1; },
       {"CenterStaple"}},
      {"Finish",
       {"FinishLeft1Point", "FinishNone"},
       [](OEMDEV& o) { o.bStaple = 1, o.nStapleMode = 9; },
       {"FinishNone"}},
      {"HolePunch",
       {"TwoHoles", "ThreeHoles", "HolePunchOFF"},
       [](OEMDEV& o) { o.bPunch = 1, o.nPunchNum = 8; },
       {"ThreeHoles"}},
      {"LowDensity",
       {"LowDensityLevel1", "LowDensityLevel6"},
       [](OEMDEV& o) { o.nMonoDensity = 0; },
       {"LowDensityLevel6"}},
      {"LowDensity",
       {"LowDensityLevel1", "LowDensityLevel6"},
       [](OEMDEV& o) { o.nMonoDensity = 2; },
       {"LowDensityLevel6"}},
      {"LowDensity",
       {"LowDensityLevel1", "LowDensityLevel6"},
       [](OEMDEV& o) { o.nMonoDensity = -5; },
       {"LowDensityLevel1"}},
      {"Smoothing",
       {"SmoothingType1", "SmoothingOFF"},
       [](OEMDEV& o) { o.bSmoothing = 1, o.nSmoothing = 0; },
       {"SmoothingOFF"}},
      {"Text_Edge",
       {"Text_EdgeON", "Text_EdgeOFF"},
       [](OEMDEV& o) { o.nColorMatch = 0, o.bTonerSave = 1, o.nTextEdge = 0; },
       {"Text_EdgeON"}},
      {"TonerSave",
       {"TonerSaveON", "DraftPrintON", "TonerSaveOFF"},
       [](OEMDEV& o) { o.bTonerSave = 0, o.bDraftPrint = 1; },
       {"DraftPrintON"}},
      {"Nup", {"2up", "4up"}, [](OEMDEV& o) { o.bNup = 1, o.nNup = 8; }, {}},
      {"Nup", {"2up", "4up"}, [](OEMDEV& o) { o.bNup = 1, o.nNup = 2; }, {"4up"}},
      {"OutPaperSize",
       {"OutPaperSize", "OutPaperCustomM", "OutPaperCustomI"},
       [](OEMDEV& o) { o.nPaperSize = 256, o.nOutPaperSize = 256, o.byUnitInUserDefPaper = 1; },
       {"OutPaperCustomI"}},
      {"OutPaperSize",
       {"OutPaperSize", "OutPaperCustomM"},
       [](OEMDEV& o) { o.nPaperSize = 9, o.nOutPaperSize = 9; },
       {"OutPaperSize"}},
      {"Chapter",
       {"ChapterON", "ChapterOFF"},
       [](OEMDEV& o) { o.bChapterMode = 1, o.szChapterPage[0] = 0; },
       {"ChapterOFF"}},
      {"CopyProtect",
       {"CopyProtectON", "CopyProtectOFF"},
       [](OEMDEV& o) { o.bCopyProtect = 1, o.bStamp = 0; },
       {"CopyProtectOFF"}},
      {"Layout",
       {"LayoutAdhesive", "LayoutNormal"},
       [](OEMDEV& o) { o.bLayout = 0, o.nDuplex = 1, o.bMusenToji = 1; },
       {"LayoutAdhesive"}},
      {"Folding",
       {"FoldCntrFoldIn", "FoldingOFF", "GateFoldOut"},
       [](OEMDEV& o) { o.bFolding = 1, o.nFoldingMode = 12; },
       {"GateFoldOut"}},
      {"TwoColors",
       {"BlackRed", "BlackBlue"},
       [](OEMDEV& o) { o.nColorMode = 2, o.nSelectTwoColors = 2; },
       {"BlackBlue"}},
      {"TwoColors", {"BlackRed", "BlackBlue"}, [](OEMDEV& o) { o.nColorMode = 0; }, {}},
      {"TrayChain", {"TrayChainYES", "TrayChainNO"}, [](OEMDEV& o) { o.nDefaultSource = 7; }, {"TrayChainYES"}},
      {"DivideFinish", {"DivideFinish"}, [](OEMDEV& o) { o.bPageLoop = 0; }, {}},
      {"ImageShift", {"ImageShift"}, [](OEMDEV&) {}, {}},
      {"Unknown", {"Unknown"}, [](OEMDEV&) {}, {}},
  };
  for (const Case& c : cases) {
    // Without this reset a case would inherit earlier settings: bCenterStapleFold from the second
    // "Finish" case would still be on in the third, which expects "FinishNone".
    InitBuiltinOEMDevForTest();
    c.set(*oem_);
    EXPECT_EQ(EntryLines(c.entry, c.lines), c.expected) << c.entry << " " << c.lines.front();
  }
}

// A separator mode suppresses both collate lines when the two switches are on together. With
// SeparatePageByDriver off again, the same settings give "CollateON", so the separator mode alone
// does not silence the entry.
TEST_F(HeaderTest, CollateWithSeparatorPages) {
  oem_->bCollate = 1;
  oem_->CoverPrinter.nSeparatorMode = 1;
  SetSwitch(DevSwitch::SeparatePagePrint, 1);
  SetSwitch(DevSwitch::SeparatePageByDriver, 1);
  EXPECT_EQ(EntryLines("Collate", {"CollateON", "CollateOFF"}), Lines{});
  SetSwitch(DevSwitch::SeparatePageByDriver, 0);
  EXPECT_EQ(EntryLines("Collate", {"CollateON", "CollateOFF"}), Lines{"CollateON"});
}

// The header's copy count and the job's PostScript read collation alike:
// the application's DEVMODE asks for it as the private settings do.
TEST_F(HeaderTest, CollateFollowsThePublicRequestToo) {
  // dmFields stays zero here, and dmCollate still counts as a request, so the rule does not depend
  // on the DM_COLLATE flag.
  DEVMODEW publicDm{};
  devobj_.pPublicDM = &publicDm;
  // The four combinations of the two requests: either one is enough for "CollateON", and a public
  // DMCOLLATE_FALSE does not cancel the private setting.
  struct Case {
    short dmCollate;
    uint8_t bCollate;
    const char* expected;
  } cases[] = {
      {DMCOLLATE_TRUE, 0, "CollateON"},
      {DMCOLLATE_FALSE, 1, "CollateON"},
      {DMCOLLATE_FALSE, 0, "CollateOFF"},
      {DMCOLLATE_TRUE, 1, "CollateON"},
  };
  for (const Case& c : cases) {
    publicDm.dmCollate = c.dmCollate;
    oem_->bCollate = c.bCollate;
    EXPECT_EQ(EntryLines("Collate", {"CollateON", "CollateOFF"}), Lines{c.expected})
        << c.dmCollate << " " << int(c.bCollate);
  }
  // publicDm belongs to this function, so the job's pointer to it is taken back before it goes out
  // of scope.
  devobj_.pPublicDM = nullptr;
}

// The preset's row is keyed by the header entry's name and its value names the line to write:
// nColorMatch 2 leads to "Color_Photo", whose "Img_RGBProf" row picks "Img_sRGB". EntryLines
// replaces just the start table, so the colour table set here stays in force for the calls that
// follow.
TEST_F(HeaderTest, ColourRowsOfTheJobsColourSetting) {
  Fixture().color.Set({{"Color_Photo", {{"Img_RGBProf", "Img_sRGB"}}}});
  oem_->nColorMatch = 2;
  EXPECT_EQ(EntryLines("Img_RGBProf", {"Img_DeviceRGB", "Img_sRGB"}), Lines{"Img_sRGB"});
  oem_->nColorMatch = 3;  // no "Color_Presen" entry: nothing
  EXPECT_EQ(EntryLines("Img_RGBProf", {"Img_DeviceRGB", "Img_sRGB"}), Lines{});
  // From here the preset rows no longer decide. "Color_Photo" is still in the table with
  // "Img_sRGB", yet nImageRGBColor 0 gives "Img_DeviceRGB".
  oem_->nColorMatch = 8;  // own settings
  oem_->nImageRGBColor = 0;
  EXPECT_EQ(EntryLines("Img_RGBProf", {"Img_DeviceRGB", "Img_sRGB"}), Lines{"Img_DeviceRGB"});
  oem_->ColorGraphics.nMkBlack = 2;
  EXPECT_EQ(EntryLines("Graph_RGBGray", {"Graph_4Color", "Graph_BlackOnly"}), Lines{"Graph_BlackOnly"});
}

// Under own colour settings the header names the choice the page set-up
// takes (the option's keyword) when the entry has its line; the entry's
// two-way line otherwise. A preset's own entry gives the rows when it has
// rows for the header; Photo, Presentation or Auto stand in for one without.
TEST_F(HeaderTest, ColourLinesNameWhatThePageSetUpTakes) {
  const std::vector<std::string> sources = {"Img_DeviceRGB", "Img_sRGB", "Img_AdobeRGB1998"};
  const std::vector<std::string> screens = {"Img_UltraDetail", "Img_Detail", "Img_Smooth"};
  // Shows the exact choice and its fallback side by side. Source 128 has a line of its own; 129
  // has none in the list and drops to "Img_sRGB". Screen 0 takes "Img_UltraDetail" while that line
  // is present, and "Img_Smooth" once it is left out, even though "Img_Detail" is still on offer.
  struct Case {
    const char* entry;
    std::vector<std::string> lines;
    void (*set)(OEMDEV&);
    Lines expected;
  } cases[] = {
      {"Img_RGBProf", sources, [](OEMDEV& o) { o.nImageRGBColor = 128; }, {"Img_AdobeRGB1998"}},
      {"Img_RGBProf", sources, [](OEMDEV& o) { o.nImageRGBColor = 129; }, {"Img_sRGB"}},  // Apple RGB: no line
      {"Img_Halftone", screens, [](OEMDEV& o) { o.ColorImage.nScreen = 0; }, {"Img_UltraDetail"}},
      {"Img_Halftone", {screens[1], screens[2]}, [](OEMDEV& o) { o.ColorImage.nScreen = 0; }, {"Img_Smooth"}},
      {"Text_RGBColorMatch", {"Text_Vivid", "Text_Photographic", "Text_Match"},
       [](OEMDEV& o) { o.ColorChar.nColorChg = 3; }, {"Text_Match"}},
  };
  for (const Case& c : cases) {
    InitBuiltinOEMDevForTest();
    // Has to follow the reset, which would otherwise put the colour setting back to its default
    // and take the case out of own settings.
    oem_->nColorMatch = 8;
    c.set(*oem_);
    EXPECT_EQ(EntryLines(c.entry, c.lines), c.expected) << c.entry << " " << c.expected.front();
  }
  InitBuiltinOEMDevForTest();
  // The "BP_" prefix on the Web row makes its key differ from the header entry's name. The preset
  // therefore exists but has nothing for "Img_RGBProf", which is the condition for Auto to stand
  // in. DTP has a row under the exact name and keeps its own value.
  Fixture().color.Set({{"Color_Auto", {{"Img_RGBProf", "Img_sRGB"}}},
                       {"Color_DTP", {{"Img_RGBProf", "Img_AdobeRGB1998"}}},
                       {"Color_Web", {{"BP_Img_RGBProf", "Img_AdobeRGB1998"}}}});
  oem_->nColorMatch = 4;  // DTP, with rows of its own
  EXPECT_EQ(EntryLines("Img_RGBProf", sources), Lines{"Img_AdobeRGB1998"});
  oem_->nColorMatch = 5;  // Web: page set-up rows only, so Auto's
  EXPECT_EQ(EntryLines("Img_RGBProf", sources), Lines{"Img_sRGB"});
}

// The date and time entries are written with QVPJLVer 2 and stay silent with 1, while "CP_Pattern"
// is written with 1. Position 9 and colour 6 are setting values that select the lines ending in
// "BottomRight" and "Magenta".
TEST_F(HeaderTest, PjlVersionOneSwitchesStampFamilies) {
  const std::vector<std::string> lines = {"DPE_DateTimeON", "DPE_DateTimeOFF"};
  oem_->DateTimePageNo.bDateTime = 1;
  SetSwitch(DevSwitch::QVPJLVer, 2);
  EXPECT_EQ(EntryLines("DPE_DateTime", lines), Lines{"DPE_DateTimeON"});
  oem_->DateTimePageNo.nDT_Position = 9;
  oem_->DateTimePageNo.nDT_Color = 6;
  EXPECT_EQ(EntryLines("DPE_DateTimePosition", {"DPE_DateTimeBottomRight"}), Lines{"DPE_DateTimeBottomRight"});
  EXPECT_EQ(EntryLines("DPE_DateTimeColor", {"DPE_DateTimeMagenta"}), Lines{"DPE_DateTimeMagenta"});
  // bDateTime is still on, so the empty result that follows comes from the version and not from
  // the setting.
  SetSwitch(DevSwitch::QVPJLVer, 1);
  EXPECT_EQ(EntryLines("DPE_DateTime", lines), Lines{});
  EXPECT_EQ(EntryLines("CP_Pattern", {"CP_PatternON"}), Lines{"CP_PatternON"});
}

// Numbering is written by the first version of the header alone, and only
// where the machine numbers pages (or, on a header and footer machine, with
// its header and footer on); an entry without the chosen line writes nothing.
TEST_F(HeaderTest, NumberingLineByVersionStampKindAndSettings) {
  // Lists the four possible lines together, so a case that leaves its own list empty shows which
  // one the rule picks rather than which one happens to be there.
  const std::vector<std::string> all = {"NumberingNone", "NumberingAllPages", "NumberingFrntCvr", "WatermarkNumber"};
  // The checks narrow step by step. Version 2 writes nothing. In version 1, numbering that is off,
  // or a machine that can't number, gives "NumberingNone"; a header and footer machine needs
  // bHeadFooter as well, and bHeadFooter without such a machine does not help. After that a type
  // of 1 or 3 gives "WatermarkNumber" whatever the mode, and type 0 goes by mode: 1 is
  // "NumberingFrntCvr", 0 and 2 are "NumberingAllPages".
  struct Case {
    int32_t version;
    bool numberMachine, headerFooterMachine, headFooter, numbering;
    uint8_t type, mode;
    std::vector<std::string> lines;  // the entry's lines; empty: all four
    Lines expected;
  } cases[] = {
      {2, true, false, false, true, 0, 0, {}, {}},
      {2, true, false, false, false, 0, 0, {}, {}},
      {1, true, false, false, false, 1, 1, {}, {"NumberingNone"}},
      {1, true, false, false, true, 0, 0, {}, {"NumberingAllPages"}},
      {1, true, false, false, true, 0, 1, {}, {"NumberingFrntCvr"}},
      {1, true, false, false, true, 0, 2, {}, {"NumberingAllPages"}},
      {1, true, false, false, true, 1, 1, {}, {"WatermarkNumber"}},
      {1, true, false, false, true, 3, 0, {}, {"WatermarkNumber"}},
      {1, false, false, true, true, 0, 0, {}, {"NumberingNone"}},
      {1, false, true, false, true, 0, 0, {}, {"NumberingNone"}},
      {1, false, true, true, true, 0, 1, {}, {"NumberingFrntCvr"}},
      {1, true, false, false, true, 1, 0, {"NumberingNone", "NumberingAllPages"}, {}},
  };
  // There is no reset to defaults in this loop, so each case has to set all seven inputs itself.
  // SetSwitch saves a value on every pass; TearDown's backward walk still ends at the original
  // ones.
  for (const Case& c : cases) {
    SetSwitch(DevSwitch::QVPJLVer, c.version);
    SetSwitch(DevSwitch::HeaderFooterNumber_Number, c.numberMachine ? 1 : 0);
    SetSwitch(DevSwitch::HeaderFooterNumber_HeaderFooter, c.headerFooterMachine ? 1 : 0);
    oem_->bHeadFooter = c.headFooter;
    oem_->bNumbering = c.numbering;
    oem_->nNumberingType = c.type;
    oem_->nNumberingMode = c.mode;
    // The last case chooses "WatermarkNumber" from a list without it and expects nothing, so a
    // missing line is not replaced by "NumberingNone".
    EXPECT_EQ(EntryLines("Numbering", c.lines.empty() ? all : c.lines), c.expected)
        << "version " << c.version << " number machine " << c.numberMachine << " header/footer machine "
        << c.headerFooterMachine << " bHeadFooter " << c.headFooter << " bNumbering " << c.numbering << " type "
        << int(c.type) << " mode " << int(c.mode);
  }
}

TEST_F(HeaderTest, LanguageLineByCountry) {
  const std::vector<std::string> lines = {
      "OsType64bit",         "DrvVersion", "DrvLanguageEnglishUSA", "DrvLanguageEnglishUK", "DrvLanguageJapanese",
      "DrvLanguageCroatian", "EnterLang"};
  // Country is a plain field and not a switch, so TearDown does not restore it; the test keeps the
  // old value and writes it back at the end.
  const int32_t country = Fixture().desc->Country;
  struct Case {
    // Both full ids and bare primary ids occur. 1033 is 0x0409 and 2057 is 0x0809: the same
    // primary language, 9, told apart by the sublanguage. 17 and 26 are primary ids without a
    // sublanguage.
    int32_t country;       // the Windows language id of the model's country
    const char* language;  // null: none
  } cases[] = {{1033, "DrvLanguageEnglishUSA"},
               {17, "DrvLanguageJapanese"},
               {2057, "DrvLanguageEnglishUK"},
               {26, "DrvLanguageCroatian"},
               {4, nullptr}};
  for (const Case& c : cases) {
    Fixture().desc->Country = c.country;
    // The language line has a fixed place between "DrvVersion" and "EnterLang". For an id without
    // one the other three lines are still written, so the entry as a whole does not depend on the
    // country.
    Lines expected = {"OsType64bit", "DrvVersion"};
    if (c.language != nullptr) expected.push_back(c.language);
    expected.push_back("EnterLang");
    EXPECT_EQ(EntryLines("NonUI2", lines), expected) << c.country;
  }
  Fixture().desc->Country = country;
}

// The device's option decides first and the user type second. With authentication disabled, a
// recorded user (type 1) still gets the OFF line, and output method 3 removes even that. With a
// server chosen, type 1 gives the recipient lines and type 0 the public ones.
TEST_F(HeaderTest, UserAuthenticationByTheDevicesOption) {
  const std::vector<std::string> lines = {"UserAuthenticationOFF", "PublicUser",        "UserAuthSVType_None",
                                          "RecipientUser",         "RecipientUserName", "RecipientPassword",
                                          "UserAuthSVType_Numb",   "ServerSetting",     "Interim_SelectType_Flex",
                                          "Interim_ControlCount",  "Interim_ControlID", "Interim_ControlType",
                                          "Interim_String",        "Interim_Year",      "Interim_Month",
                                          "Interim_Day",           "Interim_ScreenID"};
  oem_->nUserAuthType = 1;
  oem_->nOutputMethod = 0;
  SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_Dis");
  EXPECT_EQ(EntryLines("UserAuthentication", lines), Lines{"UserAuthenticationOFF"});
  oem_->nOutputMethod = 3;
  EXPECT_EQ(EntryLines("UserAuthentication", lines), Lines{});

  // nOutputMethod is still 3 here and the lines are written all the same, so that method silences
  // the OFF line but not the lines of an active authentication.
  SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_GeneralSV");
  SetDeviceOption("OpHDD", "EnaOpHDD");
  EXPECT_EQ(EntryLines("UserAuthentication", lines),
            (Lines{"RecipientUser", "RecipientUserName", "RecipientPassword", "UserAuthSVType_Numb", "ServerSetting"}));
  oem_->nUserAuthType = 0;
  EXPECT_EQ(EntryLines("UserAuthentication", lines), (Lines{"PublicUser", "UserAuthSVType_None"}));

  // The intervening server without the model's switch counts as off.
  oem_->nUserAuthType = 1;
  // Back to 0, because under method 3 the OFF line expected next would not be written.
  oem_->nOutputMethod = 0;
  SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_InterSV");
  EXPECT_EQ(EntryLines("UserAuthentication", lines), Lines{"UserAuthenticationOFF"});
  SetSwitch(DevSwitch::InterimAuthenticSetting, 1);
  CUSTOMFIELDBLOCK& block = oem_->CustomFields;
  // The count says 12, but the block is filled and walked for ten fields, and the expected lines
  // stop at ten as well.
  block.nFieldCount = 12;
  for (int i = 0; i < 10; ++i) block.Fields[i].byKind = 1;
  block.Fields[1].byKind = 5;
  block.Fields[2].byKind = 4;
  block.Fields[2].abValue[0] = 2;  // the date only
  Lines expected = {"RecipientUser", "Interim_SelectType_Flex", "Interim_ControlCount"};
  // Builds the per-field lines in field order. Field 1 has kind 5 and is skipped; field 2 has kind
  // 4 and gets year, month and day in place of "Interim_String". That makes 3 opening lines, 9
  // times 2 for id and type, 3 date lines, 8 strings and the screen id: 33 in total.
  for (int i = 0; i < 10; ++i) {
    if (i == 1) continue;
    for (const char* line : {"Interim_ControlID", "Interim_ControlType"}) expected.push_back(line);
    if (i == 2)
      for (const char* line : {"Interim_Year", "Interim_Month", "Interim_Day"}) expected.push_back(line);
    else
      expected.push_back("Interim_String");
  }
  expected.push_back("Interim_ScreenID");
  EXPECT_EQ(EntryLines("UserAuthentication", lines), expected);
}

// Account track does not depend on user authentication, which is disabled throughout. Either
// missing condition, storage or the track option, removes both lines.
TEST_F(HeaderTest, AccountTrackNeedsTheDevicesStorageAndTrack) {
  const std::vector<std::string> lines = {"DepartmentName", "DepartmentPassword"};
  SetDeviceOption("DevAccountTrack", "DevAccountTrack_Ena");
  SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_Dis");
  SetDeviceOption("OpHDD", "EnaOpHDD");
  EXPECT_EQ(EntryLines("AccountTrack", lines), lines);
  SetDeviceOption("OpHDD", "DisOpHDD");
  // The memory card is switched off along with the hard disk so that no storage is left to satisfy
  // the condition.
  SetDeviceOption("OpMemoryCard1", "DisOpMemoryCard1");
  EXPECT_EQ(EntryLines("AccountTrack", lines), Lines{});
  // The hard disk returns first, so that the last empty result can come from the track option
  // alone.
  SetDeviceOption("OpHDD", "EnaOpHDD");
  SetDeviceOption("DevAccountTrack", "DevAccountTrack_Dis");
  EXPECT_EQ(EntryLines("AccountTrack", lines), Lines{});
}

// The user's registry key for this printer holds a flag, "UserAuthSet", and a record, "UserAuth".
// While the flag is 1 the record overrides both the user type and the user name of the settings.
TEST_F(HeaderTest, StoredEntriesOfTheJobTakeThePlaceOfTheSettings) {
  WCHAR path[kAuthRegPathChars] = {};
  ASSERT_TRUE(BuildPrinterRegPath(StandinPrinter(), path));
  HKEY key = nullptr;
  ASSERT_EQ(OpenUserRegKeyEx(path, true, KEY_ALL_ACCESS, &key), static_cast<DWORD>(ERROR_SUCCESS));
  // Byte 0 is the user type and the UTF-16 name starts at byte 1, an odd offset, which is why it
  // is copied as bytes rather than through a WCHAR pointer.
  uint8_t entries[497] = {};
  entries[0] = 0;  // public user, while the settings say recorded user
  std::memcpy(entries + 1, L"stored", sizeof(L"stored"));
  const DWORD set = 1;
  RegSetValueExW(key, L"UserAuthSet", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&set), sizeof set);
  RegSetValueExW(key, L"UserAuth", 0, REG_BINARY, entries, sizeof entries);
  oem_->nUserAuthType = 1;
  SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin");
  const std::vector<std::string> lines = {"PublicUser", "UserAuthSVType_None", "RecipientUser"};
  EXPECT_EQ(EntryLines("UserAuthentication", lines), (Lines{"PublicUser", "UserAuthSVType_None"}));

  // The stored user name stands for the settings' one in the values.
  entries[0] = 1;
  RegSetValueExW(key, L"UserAuth", 0, REG_BINARY, entries, sizeof entries);
  std::memcpy(oem_->szRecipientUserName, L"settings", sizeof(L"settings"));
  // Sets the table directly because EntryLines would write the line's name, whereas this check
  // needs a placeholder to show which user name the value comes from.
  Fixture().start.Set({{"UserAuthentication", {{"RecipientUser", "\"user=%s{(RecipientUserName),80,UTF8,}\""}}}});
  EXPECT_EQ(Header(), "user=stored");
  // The record stays in the registry with its name intact; clearing the flag is enough to bring
  // the settings' name back. It also keeps the leftover record from overriding the settings in
  // later tests.
  const DWORD unset = 0;
  RegSetValueExW(key, L"UserAuthSet", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&unset), sizeof unset);
  EXPECT_EQ(Header(), "user=settings");
  RegCloseKey(key);
}

// Entries named "Trailer" are written each time they occur, in table order, so a duplicate adds
// its text instead of being ignored. "Other" is passed over although it has an "EndJob" line too,
// so the entry's name decides.
TEST_F(HeaderTest, EndOfJobFromEveryTrailerEntry) {
  Fixture().end.Set(
      {{"Trailer", {{"EndJob", "one\\n"}}}, {"Other", {{"EndJob", "no\\n"}}}, {"Trailer", {{"EndJob", "two\\n"}}}});
  EXPECT_EQ(Trailer(), "one\ntwo\n");
  Fixture().end.Set({});
  EXPECT_EQ(Trailer(), "");
}
