// The hooks that count documents, pages, sheets and sides for the writers
// of the job's PostScript, then call the host.
#include <cwchar>

#include "common/oemdev/record_facts.h"
#include "common/trace/barrier.h"
#include "common/trace/trace.h"
#include "cps/umode/pdev/form_file.h"
#include "cps/umode/pdev/hooks.h"
#include "cps/umode/data/render_data_status.h"
#include "cps/umode/pdev/job_data_check.h"
#include "cps/umode/pdev/held_output.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/job/render_job.h"
#include "cps/umode/pdev/secure_print_check.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/queries/duplex_paper.h"

namespace {

PDEVOBJ DevobjOf(SURFOBJ* pso) { return pso != nullptr ? reinterpret_cast<PDEVOBJ>(pso->dhpdev) : nullptr; }

template <class Fn, class... A>
BOOL CallHost(const RENDER_PDEV* pdev, size_t slot, A... args) {
  if (pdev->host_fns[slot] == nullptr) return FALSE;
  return AsFn<Fn>(pdev->host_fns[slot])(args...);
}

}  // namespace

BOOL APIENTRY StartPageHook(SURFOBJ* pso) {
  return Barrier("DrvStartPage", FALSE, [&]() -> BOOL {
    PDEVOBJ pdevobj = DevobjOf(pso);
    RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
    if (pdev == nullptr) return FALSE;
    const int n = ++pdev->nNupPages;
    ++pdev->nDocPages;
    ++pdev->nOverlayPages;
    if (n == 1 && pdevobj->pPublicDM != nullptr) pdev->nOrientation = pdevobj->pPublicDM->dmOrientation;

    const bool new_sheet_side = (n - 1) % PagesPerSheet(pdev->nNupKind) == 0;
    // A two-sided setting on paper the duplex unit refuses prints one side
    // per sheet: every page is a front, with the front's shifts.
    // (A PDEV this plug-in did not enable is asked as the host's settings
    // stand.)
    const render::RenderJob* kept = render::FindRenderJob(pdevobj);
    const bool one_sided = !(kept != nullptr ? PrintsTwoSided(*kept) : PrintsTwoSided(render::RenderJob(pdevobj)));
    if (one_sided) {
      pdev->bFrontSide = 1;
      if (new_sheet_side) {
        ++pdev->nSides;
        ++pdev->nSheets;
      }
    } else if (new_sheet_side) {
      ++pdev->nSides;
      if (pdev->bFrontSide != 0) {
        pdev->bFrontSide = 0;
      } else {
        pdev->bFrontSide = 1;
        ++pdev->nSheets;
      }
    }
    return CallHost<PFN_DrvStartPage>(pdev, kSlotStartPage, pso);
  });
}

BOOL APIENTRY StartDocHook(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId) {
  return Barrier("DrvStartDoc", FALSE, [&]() -> BOOL {
    PDEVOBJ pdevobj = DevobjOf(pso);
    RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
    if (pdev == nullptr) return FALSE;
    if (pdev->bDocStarted == 0) {
      // Without its data files whole the plug-in cannot make the job right:
      // it makes none, and says why.
      if (const WCHAR* fault = RenderDataFault()) {
        Trace(L"job refused: %ls", fault);
        SetLastError(RenderDataFaultError());
        return FALSE;
      }
      // A job that needs a part its data files lack, or that could never be
      // released from the printer, is not begun.
      if (render::RenderJob* job = render::FindRenderJob(pdevobj); job != nullptr) {
        if (RefuseJobWithoutItsData(*job)) {
          SetLastError(ERROR_FILE_CORRUPT);
          return FALSE;
        }
        if (RefuseSecureJobWithoutPassword(*job)) {
          SetLastError(ERROR_INVALID_PASSWORD);
          return FALSE;
        }
      }
      // Nor one that would print without the overlay form it asks for.
      if (const render::RenderJob* job = render::FindRenderJob(pdevobj); job != nullptr) {
        if (const DWORD error = RefuseJobWithoutItsForm(*job); error != ERROR_SUCCESS) {
          SetLastError(error);
          return FALSE;
        }
      }
      pdev->bDocStarted = 1;
      pdev->dwJobId = static_cast<int32_t>(dwJobId);
      const wchar_t* name = pwszDocName != nullptr ? pwszDocName : L"null";
      const size_t length = wcsnlen(name, kDocNameChars);
      wmemcpy(pdev->szDocName, name, length);
      pdev->szDocName[length] = L'\0';
    }
    return CallHost<PFN_DrvStartDoc>(pdev, kSlotStartDoc, pso, pwszDocName, dwJobId);
  });
}

BOOL APIENTRY EndDocHook(SURFOBJ* pso, FLONG fl) {
  return Barrier("DrvEndDoc", FALSE, [&]() -> BOOL {
    PDEVOBJ pdevobj = DevobjOf(pso);
    RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
    if (pdev == nullptr) return FALSE;
    pdev->bDocStarted = 0;
    pdev->bSeparatorStartDone = 0;
    pdev->nDocPages = 0;
    pdev->nNupPages = 0;
    pdev->nOverlayPages = 0;
    BOOL result = CallHost<PFN_DrvEndDoc>(pdev, kSlotEndDoc, pso, fl);
    // A job that asked to record a form but was never handed one printed as
    // an ordinary job: its held output goes to the printer now.
    if (!SendHeldOutput(pdev, pdevobj->hPrinter)) result = FALSE;
    if (HoldsFormFile(pdev)) {
      // A recording ends whole, or the job does not end as a success.
      if (!FinishFormRecording(pdev, result != FALSE)) {
        SetLastError(ERROR_WRITE_FAULT);
        result = FALSE;
      }
    } else {
      NoteFormNotRecorded(JobOEMDev(pdevobj), pdev);
      if (const render::RenderJob* job = render::FindRenderJob(pdevobj); job != nullptr) NoteFormLostDuringJob(*job);
    }
    pdev->nFormFault = 0;
    pdev->nFormFaultPage = 0;
    // The form file belongs to the document: closed here whether or not the
    // job still says it records a form, so no handle outlives its job.
    CloseFormFile(pdev);
    return result;
  });
}
