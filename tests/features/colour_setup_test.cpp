// The colour processing entries of the page set-up: what each choice of the
// Color Setting dialog and the colour presets writes into the job.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "cps/umode/features/feature_setup.h"
#include "common/xqf/xqf_reader.h"
#include "cps/umode/data/macro_tables.h"
#include "cps/umode/features/setup_keywords.h"
#include "cps/umode/macro/macro_line.h"
#include "writer_fixture.h"

namespace {

using ColourSetup = WriterTest;

// Checks what the colour settings of a job turn into. Most tests set fields of the OEMDEV, run
// WriteSetupFeatureCommands and search the output for PostScript snippets that must or must not be
// there, with a Reset before each further run so that earlier output can't satisfy a search. The
// brightness test writes no output: it asks ChooseSetupKeyword for a keyword and looks that up in
// the page table. A ColourCase row holds the change to make and the snippets to look for.
struct ColourCase {
  const char* what;
  std::function<void(OEMDEV&)> set;
  const char* expected;  // a snippet the set-up must hold
  const char* absent;    // one it must not hold (null: none)
};

// The entry is cleared first so that nothing from an earlier profile stays behind the new name.
// The tests here pass location 0, for which the output is expected to name a path in the printer's
// own profile folder.
void SetEntry(PROFILEENTRY& entry, const wchar_t* download, int location) {
  std::memset(&entry, 0, sizeof entry);
  wcscpy_s(entry.szDownloadName, std::size(entry.szDownloadName), download);
  entry.dwSrcType = location;
}

TEST_F(ColourSetup, EveryColourChoiceReachesThePageSetUp) {
  const ColourCase cases[] = {
      {"graphics follow the image", [](OEMDEV& o) { o.nColorGraphics = 1; }, "/GraphicsFollow (Image)",
       "/GraphicsFollow (Text)"},
      {"graphics follow the text", [](OEMDEV& o) { o.nColorGraphics = 0; }, "/GraphicsFollow (Text)",
       "/GraphicsFollow (Image)"},
      {"text edges", [](OEMDEV& o) { o.nTextEdge = 1; }, "/TextEdge true", "/TextEdge false"},
      {"image edges", [](OEMDEV& o) { o.nImgEdge = 1; }, "/ImageEdge true", "/ImageEdge false"},
      {"graphics edges", [](OEMDEV& o) { o.nGraphEdge = 1; }, "/GraphicsEdge true", "/GraphicsEdge false"},
      {"no graphics edges", [](OEMDEV& o) { o.nGraphEdge = 0; }, "/GraphicsEdge false", "/GraphicsEdge true"},
      {"SWOP press", [](OEMDEV& o) { o.nSimProfileMode = 1; }, "/Simulation (SWOP)", "/Simulation (None)"},
      {"TOYO press", [](OEMDEV& o) { o.nSimProfileMode = 4; }, "/Simulation (TOYO)", nullptr},
      {"a simulation profile on the printer",
       [](OEMDEV& o) {
         // A chosen profile takes the place of the named press, so no "/Simulation (" may remain.
         // The parentheses in the name test the escaping: unescaped, they would count as part of
         // the PostScript string's own nesting, so Press(B) has to come out as Press\(B\).
         o.nSimProfileMode = 129;
         SetEntry(o.SimProfile, L"Press(B)", 0);
       },
       "/SimulationProfile (/ata1a/data/USfiles/Profiles/Press\\(B\\))", "/Simulation ("},
      {"match paper colour", [](OEMDEV& o) { o.bMatchPaperColor = 1; }, "/MatchPaperColor true",
       "/MatchPaperColor false"},
      {"CMYK grays black only", [](OEMDEV& o) { o.nSimCMYKGray = 2; }, "/SimulationGray (BlackOnly)", nullptr},
      {"automatic output profile", [](OEMDEV& o) { o.nDestProfileMode = 0; }, "/DestinationProfile null", nullptr},
      {"an output profile on the printer",
       [](OEMDEV& o) {
         o.nDestProfileMode = 128;
         SetEntry(o.DestProfile, L"OUT1", 0);
       },
       "/DestinationProfile (/ata1a/data/USfiles/Profiles/OUT1)", "/DestinationProfile null"},
      {"text output profile",
       [](OEMDEV& o) {
         o.nCharDestColor = 128;
         SetEntry(o.CharDestSc, L"TXT", 0);
       },
       "/TextDestinationProfile (/ata1a/data/USfiles/Profiles/TXT)", "/TextDestinationProfile null"},
      {"image output profile automatic", [](OEMDEV& o) { o.nImageDestColor = 0; }, "/ImageDestinationProfile null",
       nullptr},
      {"graphics output profile",
       [](OEMDEV& o) {
         o.nGraphDestColor = 128;
         SetEntry(o.GraphDestSc, L"GR", 0);
       },
       "/GraphicsDestinationProfile (/ata1a/data/USfiles/Profiles/GR)", nullptr},
      {"glossy", [](OEMDEV& o) { o.bGlossyMode = 1; }, "/GlossyMode true", "/GlossyMode false"},
      {"separations", [](OEMDEV& o) { o.bColorSeparation = 1; }, "<</Separations true>>", "<</Separations false>>"},
  };
  for (const ColourCase& c : cases) {
    Reset();
    // The dialog's settings are written only under this colour choice. With a preset they are left
    // out, as the next test shows, and the cases here would find nothing.
    oem().nColorMatch = kOwnColorSettings;
    c.set(oem());
    WriteSetupFeatureCommands(job(), driver());
    const std::string out = Output();
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << "\n" << out;
    // A null absent means that there is no opposite snippet to rule out.
    if (c.absent != nullptr) {
      EXPECT_EQ(out.find(c.absent), std::string::npos) << c.what;
    }
    // Each feature is wrapped as [{ ... } stopped cleartomark, so that a printer which rejects it
    // drops the error and clears the stack down to the mark. Unequal counts mean that a wrapper
    // was opened and not closed, or the reverse.
    EXPECT_EQ(CountOf(out, "[{"), CountOf(out, "} stopped cleartomark\n")) << c.what;
  }
}

TEST_F(ColourSetup, APresetWritesItselfAndNotTheDialogsSettings) {
  oem().nColorMatch = 2;  // Photo
  // These two would each write a line under the own colour setting; they are set here only to show
  // that a preset keeps them out.
  oem().nColorGraphics = 1;
  oem().nTextEdge = 1;
  WriteSetupFeatureCommands(job(), driver());
  const std::string out = Output();
  EXPECT_NE(out.find("/ColorPreset (Photo)"), std::string::npos) << out;
  EXPECT_EQ(out.find("/GraphicsFollow"), std::string::npos) << "the dialog's settings belong to the own colour setting";
  EXPECT_EQ(out.find("/TextEdge"), std::string::npos);

  Reset();
  oem().nColorMatch = kOwnColorSettings;
  WriteSetupFeatureCommands(job(), driver());
  EXPECT_EQ(Output().find("/ColorPreset"), std::string::npos) << "the own setting sends no preset";
}

TEST_F(ColourSetup, EdgeTypesFollowTheModelsSwitch) {
  auto& edgeTypes = TestDevDesc()->Switch[static_cast<size_t>(DevSwitch::EdgeType_op)];
  // The test changes the shared device description, so the old switch value is kept and put back
  // at the end. An ASSERT added in between could leave the test early and skip that.
  const auto saved = edgeTypes;
  edgeTypes = 0;
  oem().bEdgeType = 1;
  oem().nEdgeType = 2;
  WriteSetupFeatureCommands(job(), driver());
  EXPECT_EQ(Output().find("/EdgeType"), std::string::npos) << "the model has no edge types";
  edgeTypes = 1;
  struct {
    uint8_t on, type;
    // The letter is A when edge types are off, whatever the type says; when on, it counts up from
    // B, so type 0 gives B and type 2 gives D. The last row keeps type 2 while off to prove that
    // the type is then ignored.
    const char* expected;
  } cases[] = {{1, 0, "/EdgeType (B)"}, {1, 2, "/EdgeType (D)"}, {0, 2, "/EdgeType (A)"}};
  for (const auto& c : cases) {
    Reset();
    oem().bEdgeType = c.on;
    oem().nEdgeType = c.type;
    WriteSetupFeatureCommands(job(), driver());
    EXPECT_NE(Output().find(c.expected), std::string::npos) << c.expected;
  }
  edgeTypes = saved;
}

TEST_F(ColourSetup, EveryBrightnessTheColourModelOffersHasItsOwnLine) {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D_COLOR.XQF");
  ASSERT_NE(file, nullptr);
  DEVDESC* colour = BuildDevDesc(file, DevDescLibrary::Other);
  // The description is still used after the file is closed, and is released by FreeDevDesc at the
  // end.
  XqfClose(file);
  ASSERT_NE(colour, nullptr);
  // The range must reach to both sides of zero, or the loop below would leave out the darker or
  // the lighter half.
  ASSERT_LT(colour->BrightnessMin, 0);
  ASSERT_GT(colour->BrightnessMax, 0);
  const MACRO_ENTRY* entry = BeginPageTable();
  while (entry != nullptr && entry->name[0] != '\0' && std::strcmp(entry->name, "BP_Brightness") != 0) ++entry;
  // The search stops at the entry with an empty name if BP_Brightness is not in the table; the
  // lines are needed for the look-up below.
  ASSERT_TRUE(entry != nullptr && entry->lines != nullptr);
  SetupChoice choice;
  choice.desc = colour;
  choice.oem = &oem();
  // The dialog stores multiples of 5 inside the model's range.
  for (int v = colour->BrightnessMin / 5 * 5; v <= colour->BrightnessMax; v += 5) {
    // Integer division rounds toward zero, so the loop starts inside the range: a minimum of -18,
    // for example, would give -18 / 5 * 5 = -15. Starting from a multiple of 5 also makes the loop
    // meet 0 exactly.
    oem().nMonoBrightness = static_cast<int8_t>(v);
    const char* keyword = ChooseSetupKeyword("BP_Brightness", choice);
    ASSERT_NE(keyword, nullptr) << v;
    // The neutral keyword belongs to 0 alone. Any other value that came out as Brightness_PM0
    // would print with its brightness silently lost.
    EXPECT_EQ(std::strcmp(keyword, "Brightness_PM0") == 0, v == 0) << v << " prints as " << keyword;
    // FindMacroLine returns an index, and an empty name at that index means that the table has no
    // line for the keyword.
    EXPECT_NE(entry->lines[FindMacroLine(entry->lines, keyword)].name[0], '\0') << keyword;
  }
  FreeDevDesc(colour);
}

}  // namespace
