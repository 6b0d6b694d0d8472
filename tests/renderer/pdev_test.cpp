// Enabling the driver and a PDEV, the counters of documents, pages and
// sheets, and the carry-over at a reset inside a document.
#include <string>

#include "render_fixture.h"
#include "render_print.h"

TEST_F(RenderTest, EnableDriverHandsOverTheTwentySevenHooksInTableOrder) {
  auto job = Enable();
  const ULONG order[] = {12, 19, 18, 20, 69, 70, 74, 71, 68, 23, 14, 15, 16, 33,
                         32, 24, 35, 34, 26, 27, 28, 53, 47, 37, 64, 65, 76};
  ASSERT_EQ(job->hooks().c, 27u);
  EXPECT_EQ(job->hooks().iDriverVersion, 0x10000u);
  for (size_t i = 0; i < 27; ++i) {
    EXPECT_EQ(job->hooks().pdrvfn[i].iFunc, order[i]) << "slot " << i;
    EXPECT_NE(job->hooks().pdrvfn[i].pfn, nullptr) << "slot " << i;
  }
}

TEST_F(RenderTest, EnabledRecordTakesThePageGeometryAndHasNoFormFile) {
  auto job = Enable();
  const RENDER_PDEV pdev = Record(*job);
  EXPECT_EQ(pdev.cxPhys, 4960);
  EXPECT_EQ(pdev.cyPhys, 7016);
  EXPECT_EQ(pdev.xPhysOffset, 100);
  EXPECT_EQ(pdev.nOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(pdev.hFormFile, INVALID_HANDLE_VALUE);
  EXPECT_EQ(pdev.bDocStarted, 0);
  // Only the JPEG source capability is taken from the host's surface.
  EXPECT_EQ(job->devinfo().flGraphicsCaps2, 0x2u);
  // No printer of this machine behind the job: the host must not journal.
  EXPECT_NE(job->devinfo().flGraphicsCaps & 0x2000, 0u);
}

// A printer of this machine is found by the name the device was created
// for, or else by the spooler's name for the handle; a job with a watermark
// on a local printer may then be journaled, on no printer it may not.
TEST_F(RenderTest, JournalingFollowsWhetherThePrinterIsLocal) {
  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  ASSERT_NE(printer, nullptr) << error;
  oem_->bWmk = 1;
  const struct {
    HANDLE printer;
    const wchar_t* device;
    bool journal;
  } cases[] = {{printer, L"ZEPLOR stand-in", true},
               {printer, L"zeplor STAND-IN", true},
               {printer, L"No such printer", true},
               {printer, L"", true},
               {nullptr, L"ZEPLOR stand-in", false}};
  for (const auto& c : cases) {
    auto job = Enable(c.printer, c.device);
    EXPECT_EQ((job->devinfo().flGraphicsCaps & 0x2000) == 0, c.journal) << c.device;
  }
  ClosePrinter(printer);
}

TEST_F(RenderTest, PassThroughOffGivesAnRgbSurfaceAndRefusesPassThroughEscapes) {
  const DWORD passthrough = POSTSCRIPT_PASSTHROUGH;
  {
    auto job = Enable();
    EXPECT_EQ(job->Escape(QUERYESCSUPPORT, 4, &passthrough, 0, nullptr), 1u);  // the host's answer
  }
  oem_->bPassthruOff = 1;
  auto job = Enable();
  EXPECT_EQ(job->Escape(QUERYESCSUPPORT, 4, &passthrough, 0, nullptr), 0u);
  EXPECT_EQ(job->gdi().cBitsPixel, 24u);
  EXPECT_EQ(job->gdi().ulHTOutputFormat, static_cast<ULONG>(HT_FORMAT_24BPP));
  EXPECT_EQ(job->devinfo().iDitherFormat, static_cast<ULONG>(BMF_24BPP));
}

TEST_F(RenderTest, DocumentNameIsKeptToTwoHundredCharactersOrNull) {
  auto job = Enable();
  job->set_document(Pages(1));
  const std::wstring name(250, L'n');
  ASSERT_TRUE(job->StartDoc(name.c_str(), 42));
  RENDER_PDEV pdev = Record(*job);
  EXPECT_EQ(std::wstring(pdev.szDocName), name.substr(0, 200));
  EXPECT_EQ(pdev.dwJobId, 42);
  EXPECT_EQ(pdev.bDocStarted, 1);
  // A second start within the document changes nothing.
  job->StartDoc(L"other", 7);
  EXPECT_EQ(Record(*job).dwJobId, 42);
  job->EndDoc();

  job->StartDoc(nullptr, 1);
  EXPECT_EQ(std::wstring(Record(*job).szDocName), L"null");
}

TEST_F(RenderTest, PagesCountSidesAndSheetsBySidednessAndNup) {
  struct Case {
    int duplex, nup_kind, pages, sheets, sides;
  } cases[] = {
      {1, 0, 3, 3, 3},  // one page on each single-sided sheet
      {2, 0, 3, 2, 3},  // two sides per sheet
      {1, 2, 5, 2, 2},  // four pages per side
      {2, 2, 9, 2, 3},
  };
  for (const Case& c : cases) {
    oem_->nDuplex = static_cast<uint8_t>(c.duplex);
    oem_->bNup = c.nup_kind != 0;
    oem_->nNup = static_cast<uint8_t>(c.nup_kind);
    auto job = Enable();
    job->set_document(Pages(c.pages));
    ASSERT_TRUE(job->StartDoc(L"doc", 1));
    for (int i = 0; i < c.pages; ++i) job->PrintPage(i);
    const RENDER_PDEV pdev = Record(*job);
    EXPECT_EQ(pdev.nDocPages, c.pages) << c.duplex << "/" << c.nup_kind;
    EXPECT_EQ(pdev.nSheets, c.sheets) << c.duplex << "/" << c.nup_kind;
    EXPECT_EQ(pdev.nSides, c.sides) << c.duplex << "/" << c.nup_kind;
    job->EndDoc();
    const RENDER_PDEV ended = Record(*job);
    EXPECT_EQ(ended.nDocPages, 0);
    EXPECT_EQ(ended.nNupPages, 0);
    EXPECT_EQ(ended.bDocStarted, 0);
  }
}

TEST_F(RenderTest, NupKindsSevenToNineCountAsOnePagePerSheet) {
  oem_->bNup = 1;
  oem_->nNup = 8;
  EXPECT_EQ(Record(*Enable()).nNupKind, 0);
}

class ResetTest : public RenderTest {
 protected:
  // A 4-up document with five pages started, then a reset to `devmode` and
  // `oem`; the new record.
  RENDER_PDEV ResetAfterFivePages(DEVMODEW* devmode, OEMDEV* oem) {
    oem_->bNup = 1;
    oem_->nNup = 2;
    *oem = *oem_;
    auto job = Enable();
    job->set_document(Pages(5));
    job->StartDoc(L"doc", 3);
    for (int i = 0; i < 5; ++i) job->PrintPage(i);
    job->Escape(OEMESC_SUPPRESS_OUTPUT, 0, nullptr, 0, nullptr);
    change_(devmode, oem);
    UpdateOEMDevChecksum(oem);
    EXPECT_TRUE(job->Reset(devmode, oem));
    return Record(*job);
  }
  void (*change_)(DEVMODEW*, OEMDEV*) = [](DEVMODEW*, OEMDEV*) {};
};

TEST_F(ResetTest, PaperChangeStartsANewSheetAndRoundsOverlayPagesUp) {
  DEVMODEW devmode = devmode_;
  auto oem = std::make_unique<OEMDEV>();
  change_ = [](DEVMODEW* dm, OEMDEV*) { dm->dmPaperSize = DMPAPER_LETTER; };
  const RENDER_PDEV pdev = ResetAfterFivePages(&devmode, oem.get());
  EXPECT_EQ(pdev.bResetInDoc, 1);
  EXPECT_EQ(pdev.nSetupChanged, -1);
  EXPECT_EQ(pdev.nOverlayPages, 8);
  EXPECT_EQ(pdev.nNupPages, 0);
  EXPECT_EQ(pdev.nDocPages, 5);
  EXPECT_EQ(pdev.dwJobId, 3);
  EXPECT_EQ(pdev.bSuppress, 1);
}

TEST_F(ResetTest, WatermarkTextChangeMarksTheSetUpButKeepsTheSheet) {
  DEVMODEW devmode = devmode_;
  auto oem = std::make_unique<OEMDEV>();
  change_ = [](DEVMODEW*, OEMDEV* o) { o->WmkInfo.szWmkStr[0] = L'X'; };
  const RENDER_PDEV pdev = ResetAfterFivePages(&devmode, oem.get());
  EXPECT_EQ(pdev.nSetupChanged, -1);
  EXPECT_EQ(pdev.nOverlayPages, 5);
  EXPECT_EQ(pdev.nNupPages, 5);
}

TEST_F(ResetTest, UnchangedSettingsKeepTheSetUp) {
  DEVMODEW devmode = devmode_;
  auto oem = std::make_unique<OEMDEV>();
  const RENDER_PDEV pdev = ResetAfterFivePages(&devmode, oem.get());
  EXPECT_EQ(pdev.bResetInDoc, 1);
  EXPECT_EQ(pdev.nSetupChanged, 0);
  EXPECT_EQ(pdev.nNupPages, 5);
}

TEST_F(RenderTest, ResetOutsideADocumentLeavesTheNewRecordAsEnabled) {
  auto job = Enable();
  DEVMODEW devmode = devmode_;
  devmode.dmPaperSize = DMPAPER_LETTER;
  ASSERT_TRUE(job->Reset(&devmode, oem_.get()));
  const RENDER_PDEV pdev = Record(*job);
  EXPECT_EQ(pdev.bResetInDoc, 0);
  EXPECT_EQ(pdev.nSetupChanged, 0);
}
