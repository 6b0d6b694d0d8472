// The separator banners: the program text, the job's texts pushed for it and
// the copy count around it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cps/umode/data/device_sections.h"
#include "cps/umode/separator/separator_pages.h"
#include "writer_fixture.h"

namespace {

// With the built-in captions, so that the fixed text does not follow the
// model's wording.
class SeparatorPages : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    ResetSeparatorPageTexts();
  }
};

// The program, behind the three job texts pushed before it (the job's user
// differs from machine to machine).
std::string Program(const std::string& out) {
  const size_t at = out.find("(JOB)");
  return at == std::string::npos ? out : out.substr(at);
}

std::string Golden(const char* name) {
  std::ifstream in(std::string("features_golden/") + name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The banner programs are fixed texts: the start banner of a collated,
// one-sided job of two copies with no job texts, and the end banner of its
// five sheets.
TEST_F(SeparatorPages, BannerProgramsAreTheFixedText) {
  oem().nCopies = 2;
  oem().nDuplex = 1;
  WriteSeparatorStartPage(job(), driver());
  EXPECT_EQ(Program(Output()), Golden("separator_start.ps"));
  Reset();
  pdev_.nSheets = 5;
  WriteSeparatorEndPage(job(), driver());
  EXPECT_EQ(Program(Output()), Golden("separator_end.ps"));
  EXPECT_EQ(Output().rfind("\r\n(5)\r\n(", 0), 0u);
}

TEST_F(SeparatorPages, CopiesAroundTheBanner) {
  devmode_.dmCollate = DMCOLLATE_FALSE;
  oem().bCollate = 0;
  oem().nCopies = 5;
  TestDevDesc()->CopiesMax = 3;
  WriteSeparatorStartPage(job(), driver());
  TestDevDesc()->CopiesMax = 9999;
  std::string out = Output();
  EXPECT_EQ(out.rfind("<< /NumCopies 1 >> setpagedevice\r\n(", 0), 0u);
  EXPECT_NE(out.find("\r\n<< /NumCopies 3 >> setpagedevice\r\n"), std::string::npos);
  // Two-sided: the first document page starts a new sheet.
  Reset();
  oem().nDuplex = 2;
  oem().nCopies = 1;
  WriteSeparatorStartPage(job(), driver());
  EXPECT_NE(Output().find("do_HeaderPage\r\nshowpage\r\n<< /NumCopies 1 >> setpagedevice\r\n"), std::string::npos);
  // Uncollated copies print the sheet count times the copies.
  Reset();
  devmode_.dmCollate = DMCOLLATE_FALSE;
  oem().bCollate = 0;
  devmode_.dmCopies = 4;
  pdev_.nSheets = 3;
  WriteSeparatorEndPage(job(), driver());
  out = Output();
  EXPECT_EQ(out.rfind("\r\n<< /NumCopies 1 >> setpagedevice\r\n(12)\r\n", 0), 0u);
  EXPECT_EQ(out.substr(out.size() - 16), "do_TrailerPage\r\n");
}

TEST_F(SeparatorPages, LabelsFollowTheDevice) {
  TestDevDesc()->Switch[static_cast<size_t>(DevSwitch::Separator_HostName)] = 0;
  WriteSeparatorStartPage(job(), driver());
  TestDevDesc()->Switch[static_cast<size_t>(DevSwitch::Separator_HostName)] = 1;
  EXPECT_NE(
      Output().find(
          "\t  [ (SeparatorPage\\(Start\\)) (User Name       :) (Access Number :) () (Sheet Number:) () () ] def"),
      std::string::npos);
}

}  // namespace
