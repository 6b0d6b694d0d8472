// Whole jobs made of the writers' output around pages of the test's own,
// written beside this program for render_jobs.sh, which renders them with
// Ghostscript and checks the sheets.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "cps/umode/features/feature_setup.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/separator/separator_pages.h"
#include "writer_fixture.h"

namespace {

class SampleJobs : public WriterTest {
 protected:
  void Begin() {
    Write("%!PS-Adobe-3.0\n%%Pages: (atend)\n%%EndComments\n%%BeginSetup\n");
    WriteSetupFeatureCommands(job(), driver());
  }
  // A page whose content is a black box at x (points) and a grey bar.
  void Page(int x) {
    ++pdev_.nDocPages;
    ++pdev_.nOverlayPages;
    Write("%%Page: " + std::to_string(pdev_.nDocPages) + " " + std::to_string(pdev_.nDocPages) + "\n");
    WriteSoftOverlayBehindPage(job(), driver());
    Write("save 0 setgray " + std::to_string(x) + " 400 150 150 rectfill restore\n");
    WriteSoftOverlayInFront(job(), driver());
    Write("showpage\n");
    ++pdev_.nSheets;
  }
};

TEST_F(SampleJobs, SeparatorPagesBeforeAndAfterTheJob) {
  oem().nCopies = 1;
  oem().nDuplex = 1;
  Begin();
  Write("%%EndSetup\n");
  WriteSeparatorStartPage(job(), driver());
  Page(300);
  Write("%%Trailer\n");
  WriteSeparatorEndPage(job(), driver());
  Write("%%EOF\n");
  Keep("banner.ps");
}

TEST_F(SampleJobs, CoversAroundTheJob) {
  oem().nDuplex = 1;
  oem().nDefaultSource = 7;
  oem().bFrontCover = oem().bBackCover = 1;
  oem().nFrontCoverMode = oem().nBackCoverMode = 1;
  oem().nFrontCoverTray = 258;
  oem().nBackCoverTray = 259;
  Begin();
  WriteFrontCoverPage(job(), driver());
  Write("%%EndSetup\n");
  Page(100);
  Page(300);
  Write("%%Trailer\n");
  WriteHalfSheetCompletion(job(), driver());
  WriteBackCoverPage(job(), driver());
  Write("%%EOF\n");
  Keep("covers.ps");
}

}  // namespace
