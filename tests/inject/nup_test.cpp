// N-up: the procedure set chosen for each page order, its exact text, the
// start cell of each sheet and the lines around every page.
#include <fstream>
#include <sstream>

#include "inject_fixture.h"

namespace {

std::string Golden(const char* name) {
  std::ifstream in(std::string(INJECT_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The values line of the first sheet's start.
std::string StartValues(const std::string& page_setup) {
  const std::string head = "/definenup where {pop ";
  const size_t at = page_setup.rfind(head);
  if (at == std::string::npos) return "";
  return page_setup.substr(at + head.size(), page_setup.find('}', at) - at - head.size());
}

}  // namespace

TEST_F(InjectTest, ProcedureSetFollowsPageOrderAndOrientationWordForWord) {
  struct Case {
    int kind, layout;
    short orientation;
    const char* golden;
    const char* start;
  } cases[] = {
      {2, 0, DMORIENT_PORTRAIT, "nup_row_set.ps", "0 0"},
      {2, 1, DMORIENT_PORTRAIT, "nup_leftward_row_set.ps", "1 0"},
      {3, 1, DMORIENT_PORTRAIT, "nup_leftward_row_set.ps", "2 0"},
      {3, 1, DMORIENT_LANDSCAPE, "nup_leftward_row_set.ps", "1 0"},
      {1, 3, DMORIENT_PORTRAIT, "nup_leftward_row_set.ps", "1 0"},
      {1, 3, DMORIENT_LANDSCAPE, "nup_upward_column_set.ps", "0 1"},
      {4, 5, DMORIENT_PORTRAIT, "nup_column_set.ps", "0 0"},
      {2, 6, DMORIENT_PORTRAIT, "nup_leftward_row_set.ps", "1 0"},
      {5, 7, DMORIENT_PORTRAIT, "nup_leftward_column_set.ps", "3 0"},
      {4, 4, DMORIENT_PORTRAIT, "nup_row_set.ps", "0 0"},
  };
  for (const Case& c : cases) {
    SetNup(c.kind, c.layout);
    devmode_.dmOrientation = c.orientation;
    auto job = Print(1);
    const std::string expected = Golden(c.golden);
    ASSERT_FALSE(expected.empty()) << c.golden;
    EXPECT_EQ(At(*job, PSINJECT_ENDPROLOG)[0], expected) << c.kind << " " << c.layout;
    EXPECT_TRUE(StartsWith(StartValues(At(*job, PSINJECT_BEGINPAGESETUP)[0]), c.start)) << c.kind << " " << c.layout;
  }
}

// The texts around N-up pages: defined once at the end of the document
// set-up and called by name, or written whole.
struct NupPageTexts {
  const char *enter, *leave, *shift, *sheet_end;
};
const NupPageTexts kCalled{"ZNupEnter\n", "ZNupLeave\n", "ZNupShift\n", "ZNupSheetEnd\n"};
const NupPageTexts kWhole{"/definenup where {currentdict exch begin begin} if\n", "/definenup where {pop end end} if\n",
                          "/definenup where {begin nupimageshift end} if\n",
                          "/finalpage where {pop finalpage} if\n/definenup where {pop end end} if\n"
                          "/tabproc where {pop tabproc /tabproc {} store} if\n"};

TEST_F(InjectTest, PagesAreBracketedAndASheetEndsWhenTheNextBegins) {
  SetNup(1, 0);
  auto job = Print(3);
  // The page texts are procedures of userdict, defined once, word for word
  // the texts a page would otherwise carry.
  const std::string setup_end = At(*job, PSINJECT_ENDSETUP)[0];
  EXPECT_TRUE(StartsWith(setup_end,
                         "userdict begin\n"
                         "/ZNupLeave {/definenup where {pop end end} if} bind def\n"
                         "/ZNupEnter {/definenup where {currentdict exch begin begin} if} bind def\n"
                         "/ZNupShift {/definenup where {begin nupimageshift end} if} bind def\n"
                         "/ZNupSheetEnd {/finalpage where {pop finalpage} if ZNupLeave\n"
                         " /tabproc where {pop tabproc /tabproc {} store} if} bind def\n"
                         "end\n"))
      << setup_end;
  const NupPageTexts& t = kCalled;
  const auto begins = At(*job, PSINJECT_BEGINPAGESETUP);
  ASSERT_EQ(begins.size(), 3u);
  // First page of the document: no dictionaries to leave, no sheet to end.
  EXPECT_FALSE(Contains(begins[0], t.leave));
  EXPECT_FALSE(Contains(begins[0], "finalpage"));
  EXPECT_TRUE(Contains(begins[0], std::string(t.enter) + "/definenup where {pop 0 0 0 0 0 0 0 1.0 1.00} if\n"));
  EXPECT_EQ(begins[1], t.leave);
  EXPECT_TRUE(StartsWith(begins[2], t.sheet_end));
  EXPECT_TRUE(EndsWith(begins[2], "%%"));

  const auto ends = At(*job, PSINJECT_ENDPAGESETUP);
  EXPECT_EQ(ends[0], std::string(t.shift) + t.leave);
  EXPECT_EQ(ends[1], t.shift);
  for (const std::string& text : At(*job, PSINJECT_SHOWPAGE)) EXPECT_EQ(text, t.enter);
  EXPECT_EQ(At(*job, PSINJECT_TRAILER)[0], t.leave);
}

// A PDEV made by a reset within the document has defined nothing: its pages
// carry the texts whole, as every page of a job that records a form does.
TEST_F(InjectTest, PagesAfterAResetCarryTheNupTextsWhole) {
  SetNup(1, 0);
  DEVMODEW devmode = devmode_;
  auto same = std::make_unique<OEMDEV>(*oem_);
  auto job = PrintResetAfterFirstPage(&devmode, same.get());
  const auto begins = At(*job, PSINJECT_BEGINPAGESETUP);
  ASSERT_EQ(begins.size(), 3u);
  EXPECT_TRUE(Contains(begins[0], kCalled.enter));
  EXPECT_EQ(begins[1], kWhole.leave);
  EXPECT_TRUE(StartsWith(begins[2], kWhole.sheet_end));
  EXPECT_EQ(At(*job, PSINJECT_SHOWPAGE)[2], kWhole.enter);
  EXPECT_EQ(At(*job, PSINJECT_TRAILER)[0], kWhole.leave);
}

TEST_F(InjectTest, PosterKindsCountAsNoNup) {
  for (int kind : {7, 8, 9}) {
    SetNup(kind, 0);
    auto job = Print(2);
    EXPECT_FALSE(Contains(All(*job), "nup")) << kind;
  }
}

TEST_F(InjectTest, BorderAndShiftGoIntoTheStartValues) {
  SetNup(2, 0);
  oem_->bNupBorder_ui = 1;
  oem_->bPageBorder = 2;
  oem_->bImgShift = 1;
  oem_->nFrontImgShiftX = 100;  // 10 mm across, 5 mm up at 600 dpi
  oem_->nFrontImgShiftY = 50;
  oem_->nResoH = oem_->nResoV = 600;
  auto job = Print(1);
  EXPECT_EQ(StartValues(At(*job, PSINJECT_BEGINPAGESETUP)[0]), "0 0 2 236 -118 0 0 1.0 1.00");
}
