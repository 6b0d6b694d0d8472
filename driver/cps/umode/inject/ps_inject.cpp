#include "cps/umode/inject/ps_inject.h"

#include "common/oemdev/record_facts.h"
#include "cps/umode/data/render_data_status.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/jobid/job_identity.h"
#include "cps/umode/queries/nup_kind.h"
#include "cps/umode/nup/nup_writers.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/job/render_job.h"
#include "cps/umode/pdev/form_file.h"
#include "cps/umode/pjl/pjl_job.h"
#include "cps/umode/placement/page_placement.h"
#include "cps/umode/queries/feature_flags.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/separator/separator_pages.h"
#include "cps/umode/watermark/watermark_writers.h"

#include <memory>
#include <new>

namespace {

constexpr char kSkipOpen[] = "false{\r\n";
constexpr char kSkipClose[] = "}if\r\n";
// No line end: the host's next text continues this comment's line.
constexpr char kCommentOut[] = "%%";
constexpr int16_t kTrayOfDefaultSource = 0x7fff;
constexpr int kSeparatorAtEnd = 3;

// The job as the dispatcher sees it at one point.
struct Point {
  render::RenderJob& job;
  IPrintOemDriverPS* driver;
  OEMDEV* oem;  // the job's own settings: a tray stand-in is resolved in place
  RENDER_PDEV* pdev;
  bool form;  // recording an overlay form
  bool nup;

  void Write(const char* text) const { SpoolText(job, driver, text); }
};

// A job records a form only once the user-interface plug-in has handed over
// the form file; before that it prints as an ordinary job.
bool IsFormRecording(const OEMDEV& oem, const RENDER_PDEV& pdev) {
  return oem.bCreateForm != 0 && HoldsFormFile(&pdev);
}

// The steps below each need the printer's and driver's names (found when
// the PDEV was enabled), its data values and the user's per-printer key:
// the job opens each once for them.
class StreamStart {
 public:
  explicit StreamStart(render::RenderJob& job) : job_(job) { job_.BeginStreamStart(); }
  ~StreamStart() { job_.EndStreamStart(); }
  StreamStart(const StreamStart&) = delete;
  StreamStart& operator=(const StreamStart&) = delete;

 private:
  render::RenderJob& job_;
};

void BeginStream(const Point& at) {
  const StreamStart start(at.job);
  at.pdev->pPageList = nullptr;
  ForgetNupProcedures(at.pdev);
  LoadUserAuthSettings(at.job);
  BuildDriverJobId(at.pdev);
  NotifyPrintJob(at.job);
  if (at.form) return;
  DEVMODEW* dm = at.job.publicDm();
  if (dm != nullptr) {
    const int most = static_cast<uint16_t>(at.job.desc.CopiesMax);
    if (dm->dmCopies > most) dm->dmCopies = static_cast<short>(most);
  }
  WritePJLJobStart(at.job, at.driver);
}

void BeginPageSetup(const Point& at) {
  const bool first_of_sheet = IsFirstPageOfSheet(*at.pdev);
  const bool later_page = at.pdev->nDocPages > 1;
  if (at.nup && later_page && !first_of_sheet) WriteNupLeaveDicts(at.job, at.driver);
  if (at.form) at.Write(kSkipOpen);
  const bool sheet_ended = at.nup && later_page && first_of_sheet;
  if (sheet_ended) WriteNupSheetEnd(at.job, at.driver);
  if (at.nup && !first_of_sheet) return;

  if (at.pdev->bResetInDoc == 1) {
    if (at.pdev->nSetupChanged == -1) WriteWatermarkMatrix(at.job, at.driver);
    at.pdev->bResetInDoc = 0;
  }
  WritePageRotation(at.job, at.driver);
  WriteFitToPaperScale(at.job, at.driver);
  if (at.nup) WriteNupSheetStart(at.job, at.driver);
  if (sheet_ended) at.Write(kCommentOut);
}

void EndPageSetup(const Point& at) {
  if (at.nup)
    WriteNupEndPageSetup(at.job, at.driver);
  else
    WriteImageAndBindingShift(at.job, at.driver);
  WriteClipProcedures(at.job, at.driver);
  WriteSoftOverlayBehindPage(at.job, at.driver);
  WriteBindingReductionScale(at.job, at.driver);
  WriteZoomScale(at.job, at.driver);
  WritePrinterOverlayOnPage(at.job, at.driver);
  if (at.form) at.Write(kSkipClose);
  WriteSoftOverlayFrontBracket(at.job, at.driver);
}

bool WatermarkOnThisPage(const Point& at) {
  if (at.oem->bWmk == 0) return false;
  if (at.job.desc.sw(DevSwitch::BookletPrint) != 0 && IsBooklet(*at.oem)) return false;
  return at.oem->WmkInfo.bFstPg == 0 || at.pdev->nDocPages == 1;
}

void ShowPage(const Point& at) {
  if (at.form) {
    at.Write(kCommentOut);
    return;
  }
  if (WatermarkOnThisPage(at)) WriteWatermarkPage(at.job, at.driver);
  WriteSoftOverlayInFront(at.job, at.driver);
  if (at.nup) WriteNupEnterDicts(at.job, at.driver);
}

// A page of a job that records no form, prints one page a sheet, was not
// reset within the document and asks for no watermark, overlay or
// placement gets nothing at the page points: it is not dispatched to the
// writers at all.
bool PageGetsNothing(const Point& at) {
  return !at.form && !at.nup && at.pdev->bResetInDoc != 1 && at.oem->bWmk == 0 && !OverlayWritesOnPages(*at.oem) &&
         !PlacementWritesOnPages(at.job);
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

void Trailer(const Point& at) {
  if (at.nup) WriteNupLeaveDicts(at.job, at.driver);
  if (at.form) at.Write(kSkipOpen);
  WriteHalfSheetCompletion(at.job, at.driver);
}

void EndOfFile(const Point& at) {
  WriteBackCoverPage(at.job, at.driver);
  COVERPRINTER& cover = at.oem->CoverPrinter;
  if (IsSeparatorPageEnabled(at.job) && cover.nSeparatorMode == kSeparatorAtEnd) {
    WriteSetupFeatureCommands(at.job, at.driver);
    if (cover.nSeparatorTray != at.oem->nDefaultSource) {
      if (cover.nSeparatorTray == kTrayOfDefaultSource) cover.nSeparatorTray = at.oem->nDefaultSource;
      WriteInputTrayCommand(cover.nSeparatorTray, at.job, at.driver);
    }
    WriteSeparatorEndPage(at.job, at.driver);
  }
  if (at.form) {
    at.Write(kSkipClose);
    at.Write(kCommentOut);
  }
}

}  // namespace

int PSInjectCommand(PDEVOBJ pdevobj, DWORD point, PVOID /*data*/, DWORD /*size*/, IPrintOemDriverPS* driver) {
  // Without its data whole the plug-in adds nothing (its documents are
  // refused as they start).
  if (!HasSteps(point) || RenderDataFault() != nullptr) return 1;
  // The job made when the PDEV was enabled; a PDEV this plug-in did not
  // enable gets one for this point, its settings as the host gave them.
  render::RenderJob* kept = render::FindRenderJob(pdevobj);
  std::unique_ptr<render::RenderJob> own;
  if (kept == nullptr && pdevobj != nullptr) {
    own.reset(new (std::nothrow) render::RenderJob(pdevobj));
    kept = own.get();
  }
  if (kept == nullptr || kept->pdev == nullptr || kept->oem == nullptr) return 1;
  const Point at{*kept, driver, kept->oem, kept->pdev, IsFormRecording(*kept->oem, *kept->pdev), IsNupJob(*kept->pdev)};
  if (IsPagePoint(point) && PageGetsNothing(at)) return 1;
  // Everything this point writes goes to the host in one write.
  SpoolBatch batch(pdevobj, driver);
  switch (point) {
    case PSINJECT_BEGINSTREAM:
      BeginStream(at);
      break;
    case PSINJECT_BEGINPROLOG:
      if (at.form) at.Write(kSkipOpen);
      break;
    case PSINJECT_ENDPROLOG:
      if (at.nup) WriteNupProcSet(at.job, driver);
      if (at.form) at.Write(kSkipClose);
      break;
    case PSINJECT_BEGINSETUP:
      if (at.form) at.Write(kSkipOpen);
      WriteSetupFeatureCommands(at.job, driver);
      break;
    case PSINJECT_ENDSETUP:
      if (at.nup) WriteNupProcedures(at.job, driver);
      WriteWatermarkSetup(at.job, driver);
      WriteFrontCoverPage(at.job, driver);
      if (at.form) at.Write(kSkipClose);
      break;
    case PSINJECT_BEGINPAGESETUP:
      BeginPageSetup(at);
      break;
    case PSINJECT_ENDPAGESETUP:
      EndPageSetup(at);
      break;
    case PSINJECT_SHOWPAGE:
      ShowPage(at);
      break;
    case PSINJECT_TRAILER:
      Trailer(at);
      break;
    case PSINJECT_EOF:
      EndOfFile(at);
      break;
    case PSINJECT_ENDSTREAM:
      if (!at.form) WritePJLJobEnd(at.job, driver);
      break;
    default:
      break;
  }
  return 1;
}
