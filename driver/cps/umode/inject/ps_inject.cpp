#include "cps/umode/inject/ps_inject.h"

#include "common/facts/printer_data_scope.h"
#include "common/facts/printer_facts.h"
#include "common/facts/user_reg_key.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/data/printer_user_key.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/inject/spool_text.h"
#include "cps/umode/jobid/job_identity.h"
#include "cps/umode/nup/nup_kind.h"
#include "cps/umode/nup/nup_writers.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/pdev/pdev_printer_names.h"
#include "cps/umode/pjl/pjl_job.h"
#include "cps/umode/placement/page_placement.h"
#include "cps/umode/queries/feature_flags.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/separator/separator_pages.h"
#include "cps/umode/watermark/watermark_writers.h"

namespace {

constexpr char kSkipOpen[] = "false{\r\n";
constexpr char kSkipClose[] = "}if\r\n";
// No line end: the host's next text continues this comment's line.
constexpr char kCommentOut[] = "%%";
constexpr int16_t kTrayOfDefaultSource = 0x7fff;
constexpr int kSeparatorAtEnd = 3;

// The job as the dispatcher sees it at one point.
struct Job {
  PDEVOBJ pdevobj;
  IPrintOemDriverPS* driver;
  OEMDEV* oem;  // the job's own settings: a tray stand-in is resolved in place
  RENDER_PDEV* pdev;
  bool form;  // recording an overlay form
  bool nup;

  void Write(const char* text) const { SpoolText(pdevobj, driver, text); }
};

// A job records a form only once the user-interface plug-in has handed over
// the form file; before that it prints as an ordinary job.
bool IsFormRecording(const OEMDEV& oem, const RENDER_PDEV& pdev) {
  return oem.bCreateForm != 0 && pdev.hFormFile != INVALID_HANDLE_VALUE && pdev.hFormFile != nullptr;
}

void BeginStream(const Job& job) {
  // The steps below each need the printer's and driver's names (found when
  // the PDEV was enabled) and the user's registry hive: each asked once.
  PrinterNamesScope names(job.pdevobj->hPrinter);
  KnowPdevPrinterNames(job.pdev, &names);
  // The printer's data values (installed options, host name, account
  // number) below one open of a local printer's data key.
  PrinterDataScope data(job.pdevobj->hPrinter, PdevLocalPrinterName(job.pdev));
  UserHiveScope hive;
  PrinterUserKeyScope userKey(job.pdevobj->hPrinter);
  job.pdev->pPageList = nullptr;
  ForgetNupProcedures(job.pdev);
  LoadUserAuthSettings(job.pdevobj);
  BuildDriverJobId(job.pdev);
  NotifyPrintJob(job.pdevobj);
  if (job.form) return;
  const DEVDESC* desc = RenderDevDesc();
  DEVMODEW* dm = job.pdevobj->pPublicDM;
  if (desc != nullptr && dm != nullptr) {
    const int most = static_cast<uint16_t>(desc->CopiesMax);
    if (dm->dmCopies > most) dm->dmCopies = static_cast<short>(most);
  }
  WritePJLJobStart(job.pdevobj, job.driver);
}

void BeginPageSetup(const Job& job) {
  const bool first_of_sheet = IsFirstPageOfSheet(*job.pdev);
  const bool later_page = job.pdev->nDocPages > 1;
  if (job.nup && later_page && !first_of_sheet) WriteNupLeaveDicts(job.pdevobj, job.driver);
  if (job.form) job.Write(kSkipOpen);
  const bool sheet_ended = job.nup && later_page && first_of_sheet;
  if (sheet_ended) WriteNupSheetEnd(job.pdevobj, job.driver);
  if (job.nup && !first_of_sheet) return;

  if (job.pdev->bResetInDoc == 1) {
    if (job.pdev->nSetupChanged == -1) WriteWatermarkMatrix(job.pdevobj, job.driver);
    job.pdev->bResetInDoc = 0;
  }
  WritePageRotation(job.pdevobj, job.driver);
  WriteFitToPaperScale(job.pdevobj, job.driver);
  if (job.nup) WriteNupSheetStart(job.pdevobj, job.driver);
  if (sheet_ended) job.Write(kCommentOut);
}

void EndPageSetup(const Job& job) {
  if (job.nup)
    WriteNupEndPageSetup(job.pdevobj, job.driver);
  else
    WriteImageAndBindingShift(job.pdevobj, job.driver);
  WriteClipProcedures(job.pdevobj, job.driver);
  WriteSoftOverlayBehindPage(job.pdevobj, job.driver);
  WriteBindingReductionScale(job.pdevobj, job.driver);
  WriteZoomScale(job.pdevobj, job.driver);
  WritePrinterOverlayOnPage(job.pdevobj, job.driver);
  if (job.form) job.Write(kSkipClose);
  WriteSoftOverlayFrontBracket(job.pdevobj, job.driver);
}

bool WatermarkOnThisPage(const Job& job) {
  if (job.oem->bWmk == 0) return false;
  const DEVDESC* desc = RenderDevDesc();
  if (desc != nullptr && desc->sw(DevSwitch::BookletPrint) != 0 && job.oem->nDuplex == 3) return false;
  return job.oem->WmkInfo.bFstPg == 0 || job.pdev->nDocPages == 1;
}

void ShowPage(const Job& job) {
  if (job.form) {
    job.Write(kCommentOut);
    return;
  }
  if (WatermarkOnThisPage(job)) WriteWatermarkPage(job.pdevobj, job.driver);
  WriteSoftOverlayInFront(job.pdevobj, job.driver);
  if (job.nup) WriteNupEnterDicts(job.pdevobj, job.driver);
}

// A page of a job that records no form, prints one page a sheet, was not
// reset within the document and asks for no watermark, overlay or
// placement gets nothing at the page points: it is not dispatched to the
// writers at all.
bool PageGetsNothing(const Job& job) {
  return !job.form && !job.nup && job.pdev->bResetInDoc != 1 && job.oem->bWmk == 0 &&
         !OverlayWritesOnPages(*job.oem) && !PlacementWritesOnPages(job.pdevobj);
}

bool IsPagePoint(DWORD point) {
  return point == PSINJECT_BEGINPAGESETUP || point == PSINJECT_ENDPAGESETUP || point == PSINJECT_SHOWPAGE;
}

// The points that have steps; every other point (the page number and page
// trailer among them) gets nothing and costs nothing more.
bool HasSteps(DWORD point) {
  switch (point) {
    case PSINJECT_BEGINSTREAM:
    case PSINJECT_BEGINPROLOG:
    case PSINJECT_ENDPROLOG:
    case PSINJECT_BEGINSETUP:
    case PSINJECT_ENDSETUP:
    case PSINJECT_BEGINPAGESETUP:
    case PSINJECT_ENDPAGESETUP:
    case PSINJECT_SHOWPAGE:
    case PSINJECT_TRAILER:
    case PSINJECT_EOF:
    case PSINJECT_ENDSTREAM:
      return true;
    default:
      return false;
  }
}

void Trailer(const Job& job) {
  if (job.nup) WriteNupLeaveDicts(job.pdevobj, job.driver);
  if (job.form) job.Write(kSkipOpen);
  WriteHalfSheetCompletion(job.pdevobj, job.driver);
}

void EndOfFile(const Job& job) {
  WriteBackCoverPage(job.pdevobj, job.driver);
  COVERPRINTER& cover = job.oem->CoverPrinter;
  if (IsSeparatorPageEnabled(job.pdevobj) && cover.nSeparatorMode == kSeparatorAtEnd) {
    WriteSetupFeatureCommands(job.pdevobj, job.driver);
    if (cover.nSeparatorTray != job.oem->nDefaultSource) {
      if (cover.nSeparatorTray == kTrayOfDefaultSource) cover.nSeparatorTray = job.oem->nDefaultSource;
      WriteInputTrayCommand(cover.nSeparatorTray, job.pdevobj, job.driver);
    }
    WriteSeparatorEndPage(job.pdevobj, job.driver);
  }
  if (job.form) {
    job.Write(kSkipClose);
    job.Write(kCommentOut);
  }
}

}  // namespace

int PSInjectCommand(PDEVOBJ pdevobj, DWORD point, PVOID /*data*/, DWORD /*size*/, IPrintOemDriverPS* driver) {
  RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  auto* oem = pdevobj != nullptr ? static_cast<OEMDEV*>(pdevobj->pOEMDM) : nullptr;
  if (pdev == nullptr || oem == nullptr || !HasSteps(point)) return 1;
  const Job job{pdevobj, driver, oem, pdev, IsFormRecording(*oem, *pdev), IsNupJob(*pdev)};
  if (IsPagePoint(point) && PageGetsNothing(job)) return 1;
  // Everything this point writes goes to the host in one write.
  SpoolBatch batch(pdevobj, driver);
  switch (point) {
    case PSINJECT_BEGINSTREAM:
      BeginStream(job);
      break;
    case PSINJECT_BEGINPROLOG:
      if (job.form) job.Write(kSkipOpen);
      break;
    case PSINJECT_ENDPROLOG:
      if (job.nup) WriteNupProcSet(pdevobj, driver);
      if (job.form) job.Write(kSkipClose);
      break;
    case PSINJECT_BEGINSETUP:
      if (job.form) job.Write(kSkipOpen);
      WriteSetupFeatureCommands(pdevobj, driver);
      break;
    case PSINJECT_ENDSETUP:
      if (job.nup) WriteNupProcedures(pdevobj, driver);
      WriteWatermarkSetup(pdevobj, driver);
      WriteFrontCoverPage(pdevobj, driver);
      if (job.form) job.Write(kSkipClose);
      break;
    case PSINJECT_BEGINPAGESETUP:
      BeginPageSetup(job);
      break;
    case PSINJECT_ENDPAGESETUP:
      EndPageSetup(job);
      break;
    case PSINJECT_SHOWPAGE:
      ShowPage(job);
      break;
    case PSINJECT_TRAILER:
      Trailer(job);
      break;
    case PSINJECT_EOF:
      EndOfFile(job);
      break;
    case PSINJECT_ENDSTREAM:
      if (!job.form) WritePJLJobEnd(pdevobj, driver);
      break;
    default:
      break;
  }
  return 1;
}
