// The feature set-up commands: the option each BeginPage entry writes for the
// job's settings, the model's own snippets, and the snippet expansion.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cps/umode/features/feature_setup.h"
#include "cps/umode/features/setup_keywords.h"
#include "cps/umode/features/snippet_values.h"
#include "writer_fixture.h"

namespace {

using SetupCommands = WriterTest;

struct FeatureCase {
  const char* what;
  std::function<void(OEMDEV&, DEVMODEW&)> set;
  const char* expected;  // a snippet the set-up must hold
};

TEST_F(SetupCommands, ChosenFeaturesWriteTheirSnippets) {
  const FeatureCase cases[] = {
      {"two-sided", [](OEMDEV& o, DEVMODEW&) { o.nDuplex = 2; }, "<</Duplex true>> setpagedevice"},
      {"one-sided", [](OEMDEV& o, DEVMODEW&) { o.nDuplex = 1; }, "<</Duplex false>> setpagedevice"},
      {"tray 2", [](OEMDEV& o, DEVMODEW&) { o.nDefaultSource = 258; }, "/MediaPosition 2>> setpagedevice"},
      {"bypass tray", [](OEMDEV& o, DEVMODEW&) { o.nDefaultSource = 4; }, "<</ManualFeed true>> setpagedevice"},
      {"staple",
       [](OEMDEV& o, DEVMODEW&) {
         o.bStaple = 1;
         o.nStapleMode = 3;
       },
       "/Position 1>>>> setpagedevice"},
      {"no staple", [](OEMDEV& o, DEVMODEW&) { o.bStaple = 0; }, "<</Staple 0>> setpagedevice"},
      {"collated copies", [](OEMDEV&, DEVMODEW& d) { d.dmCopies = 3; }, "<</Collate true>> setpagedevice"},
      {"one copy", [](OEMDEV&, DEVMODEW& d) { d.dmCopies = 1; }, "<</Collate false>> setpagedevice"},
      {"toner save", [](OEMDEV& o, DEVMODEW&) { o.bTonerSave = 1; }, "/TonerSave true>>>> setpagedevice"},
      {"job offset", [](OEMDEV& o, DEVMODEW&) { o.bJobOffset = 1; }, "<</Jog 3>> setpagedevice"},
      {"1200 dpi", [](OEMDEV& o, DEVMODEW&) { o.byResolution = 2; }, "<</HWResolution [1200 1200]"},
      {"letter",
       [](OEMDEV& o, DEVMODEW&) {
         o.nPaperSize = 1;
         o.nOutPaperSize = 1;
       },
       "<</PageSize [612 792]"},
      {"brightness", [](OEMDEV& o, DEVMODEW&) { o.nMonoBrightness = 10; }, "{0.10 add dup 1 gt {pop 1} if}"},
      {"odd brightness", [](OEMDEV& o, DEVMODEW&) { o.nMonoBrightness = 7; }, "[{{} settransfer}"},
  };
  for (const FeatureCase& c : cases) {
    Reset();
    c.set(oem(), devmode_);
    WriteSetupFeatureCommands(job(), driver());
    const std::string out = Output();
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << "\n" << out;
    // Every snippet is one guarded line.
    EXPECT_EQ(CountOf(out, "[{"), CountOf(out, "} stopped cleartomark\n")) << c.what;
  }
}

// The sheet's orientation for the device's own marks, when the device
// chooses the paper, and the model's paper option: each choice writes its
// line into the page set-up, and a model without the paper option writes
// none for it. The job kept last is read by Ghostscript (render_jobs.sh).
TEST_F(SetupCommands, OrientationDeferredMediaAndPaperOptionReachTheSetUp) {
  auto& paperOption = TestDevDesc()->Switch[static_cast<size_t>(DevSwitch::PaperOption1)];
  const auto saved = paperOption;
  struct Case {
    const char* what;
    std::function<void(OEMDEV&)> set;
    bool modelHasPaperOption;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {"portrait pages", [](OEMDEV& o) { o.nOrientation = 1; }, false, {"/PCLOrientation (Portrait)"},
       {"(Landscape)", "/PaperOption1"}},
      {"landscape pages", [](OEMDEV& o) { o.nOrientation = 2; }, false, {"/PCLOrientation (Landscape)"},
       {"(Portrait)"}},
      {"portrait pages two to a landscape sheet",
       [](OEMDEV& o) {
         o.nOrientation = 1;
         o.bNup = 1;
         o.nNup = 1;
       },
       false, {"/PCLOrientation (Landscape)"}, {"(Portrait)"}},
      {"the pages' own paper", [](OEMDEV& o) { o.nOutPaperSize = 356; }, false,
       {"<</DeferredMediaSelection false>>"}, {"<</DeferredMediaSelection true>>"}},
      {"an output paper of its own", [](OEMDEV& o) { o.nOutPaperSize = 9; }, false,
       {"<</DeferredMediaSelection true>>"}, {"<</DeferredMediaSelection false>>"}},
      {"paper option on", [](OEMDEV& o) { o.bPaperOption1 = 1; }, true, {"/PaperOption1 true>>"},
       {"/PaperOption1 false"}},
      {"paper option off", [](OEMDEV& o) { o.bPaperOption1 = 0; }, true, {"/PaperOption1 false>>"},
       {"/PaperOption1 true"}},
      {"a model without the paper option", [](OEMDEV& o) { o.bPaperOption1 = 1; }, false, {},
       {"/PaperOption1"}},
  };
  for (const Case& c : cases) {
    Reset();
    paperOption = c.modelHasPaperOption ? 1 : 0;
    c.set(oem());
    WriteSetupFeatureCommands(job(), driver());
    const std::string out = Output();
    for (const char* text : c.present) EXPECT_NE(out.find(text), std::string::npos) << c.what << ": " << text;
    for (const char* text : c.absent) EXPECT_EQ(out.find(text), std::string::npos) << c.what << ": " << text;
    // The device knows whether to wait for the pages' sizes before it is given one.
    EXPECT_LT(out.find("/DeferredMediaSelection"), out.find("/PageSize")) << c.what;
    EXPECT_EQ(CountOf(out, "[{"), CountOf(out, "} stopped cleartomark\n")) << c.what;
  }
  // Landscape pages on an output paper of their own, with the paper option.
  Reset();
  paperOption = 1;
  oem().nOrientation = 2;
  oem().nOutPaperSize = 9;
  oem().bPaperOption1 = 1;
  Write("%!PS-Adobe-3.0\n%%EndComments\n");
  WriteSetupFeatureCommands(job(), driver());
  Write("showpage\n%%EOF\n");
  Keep("setup-entries.ps");
  paperOption = saved;
}

TEST_F(SetupCommands, SaddleStitchWritesTheNamedMacroLines) {
  oem().bStaple = 1;
  oem().nStapleMode = 8;
  WriteSetupFeatureCommands(job(), driver());
  const std::string out = Output();
  const size_t staple = out.find("/Position 6>>>> setpagedevice");
  const size_t fold = out.find("<</Fold 3 /FoldDetails <</Type 1>>>> setpagedevice");
  EXPECT_NE(staple, std::string::npos);
  EXPECT_NE(fold, std::string::npos);
  EXPECT_LT(staple, fold);
  EXPECT_EQ(out.find("MacroSaddleStitch"), std::string::npos);
}

TEST_F(SetupCommands, InputTrayOfAValueWithoutRowWritesNothing) {
  WriteInputTrayCommand(258, job(), driver());
  EXPECT_EQ(Output(), "[{<</ManualFeed false /MediaPosition 2>> setpagedevice} stopped cleartomark\n");
  WriteInputTrayCommand(0x7fff, job(), driver());
  WriteInputTrayCommand(999, job(), driver());
  EXPECT_EQ(CountOf(Output(), "MediaPosition"), 1u);
}

// The choice of each entry, over settings the model's data cannot show.
TEST_F(SetupCommands, KeywordChoice) {
  const MACRO_KEY_ROW overrides[] = {{"BP_Text_Halftone", "Text_Detail"}, {"", ""}};
  SetupChoice choice;
  choice.desc = TestDevDesc();
  choice.oem = &oem();
  choice.publicDm = &devmode_;
  oem().nColorMatch = kOwnColorSettings;
  oem().nCharRGBColor = 300;
  EXPECT_STREQ(ChooseSetupKeyword("BP_Text_RGBProf", choice), "Text_RGBProfDL");
  oem().nCharRGBColor = 1;
  EXPECT_STREQ(ChooseSetupKeyword("BP_Text_RGBProf", choice), "Text_sRGB");
  EXPECT_EQ(ChooseSetupKeyword("BP_ColorSetting", choice), nullptr);
  oem().nColorMatch = 2;
  choice.overrides = overrides;
  oem().ColorChar.nScreen = 1;
  EXPECT_STREQ(ChooseSetupKeyword("BP_Text_Halftone", choice), "Text_Detail");
  EXPECT_EQ(ChooseSetupKeyword("BP_Img_Halftone", choice), nullptr);  // no pair for it
  EXPECT_STREQ(ChooseSetupKeyword("BP_ColorSetting", choice), "Color_Photo");
  EXPECT_EQ(ChooseSetupKeyword("BP_Graphics", choice), nullptr);  // own colour settings only
  oem().nMonoBrightness = -15;
  EXPECT_STREQ(ChooseSetupKeyword("BP_Brightness", choice), "Brightness_M15");
  oem().nOutPaperSize = 356;
  EXPECT_STREQ(ChooseSetupKeyword("BP_DeferredMediaSelection", choice), "DeferredMediaSelectionOFF");
  EXPECT_EQ(ChooseSetupKeyword("BP_PaperOption1", choice), nullptr);  // the model has no paper option
  EXPECT_EQ(ChooseSetupKeyword("BP_Unknown", choice), nullptr);
  oem().bStaple = 1;
  oem().nStapleMode = 99;
  EXPECT_STREQ(ChooseSetupKeyword("BP_Staple", choice), "StapleOFF");
  oem().nDuplex = 3;
  oem().nOrientation = 1;
  EXPECT_STREQ(ChooseSetupKeyword("BP_BindingEdge", choice), "ShortEdgeTop");  // booklet by the driver
}

TEST_F(SetupCommands, SnippetExpansion) {
  strcpy(oem().szOvlFname_PS, "Form(1)");
  oem().dwOvlSrcType = 0;
  struct {
    const char* text;
    int result;
    const char* written;
  } cases[] = {
      {"\"(%s{Ovl(OverlayLocation),3})\\n\"", 1, "(%di)\n"},
      {"(%s{Ovl(OverlayLocation),40}%s{Ovl(OverlayDLName),40}) run", 1, "(%disk1%Overlay/Form\\(1\\)) run"},
      // A "%" that opens no placeholder ends the expansion: the rest stays.
      {"100 %d (%s{Ovl(OverlayLocation),40})", 1, "100 %d (%s{Ovl(OverlayLocation),40})"},
      {"x %s{Ovl(NoSuchValue),9} y", 1, "x  y"},
      {"x %s{Ovl(OverlayLocation),40", 0, ""},
      {"x %s{Ovl(OverlayLocation)40}", 0, ""},
      {"x %s{Ovl(OverlayLocation),1234}", 0, ""},
  };
  for (const auto& c : cases) {
    Reset();
    strcpy(oem().szOvlFname_PS, "Form(1)");
    EXPECT_EQ(ExpandSnippet(job(), driver(), c.text), c.result) << c.text;
    EXPECT_EQ(Output(), c.written) << c.text;
  }
  Reset();
  // The user size, kept inside the device's range, in 0.1 mm or in points.
  oem().nPaperSize = oem().nOutPaperSize = 256;
  oem().sizOutUserDefPaperMM.cx = 3000;
  oem().sizOutUserDefPaperMM.cy = 2970;
  EXPECT_EQ(ExpandSnippet(job(), driver(), "[%s{S(CustomPaperWidthI),4} %s{S(CustomPaperHeightM),4}]"), 1);
  EXPECT_EQ(Output(), "[842 2970]");
  Reset();
  // A storage place the device does not have makes the whole line fail.
  oem().dwOvlSrcType = 7;
  EXPECT_EQ(ExpandSnippet(job(), driver(), "a (%s{Ovl(OverlayLocation),40}) b"), 0);
  EXPECT_EQ(Output(), "");
}

TEST(PostScriptStrings, OutsideTextsCannotEndTheString) {
  char out[64];
  ASSERT_TRUE(EscapePostScriptString("a)b(c\\d\n\xE9", 9, out, sizeof out));
  EXPECT_STREQ(out, "a\\)b\\(c\\\\d\\012\\351");
  EXPECT_FALSE(EscapePostScriptString("(((", 3, out, 6));
  EXPECT_STREQ(out, "");
}

}  // namespace
