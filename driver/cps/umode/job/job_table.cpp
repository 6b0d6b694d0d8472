// The jobs of the PDEVs this plug-in enabled, made when a PDEV is enabled
// and dropped when it goes.
#include <new>
#include <unordered_map>

#include "cps/umode/job/job_printer.h"
#include "cps/umode/job/render_job.h"
#include "cps/umode/job/model_tray.h"

namespace render {

namespace {

// The jobs of the PDEVs this plug-in enabled. The lock guards the table
// only; each job is used by its PDEV's own rendering thread.
SRWLOCK g_lock = SRWLOCK_INIT;
std::unordered_map<const RENDER_PDEV*, std::unique_ptr<RenderJob>>* g_jobs = nullptr;

}  // namespace

RenderJob* MakeRenderJob(PDEVOBJ pdevobj, const WCHAR* device, RENDER_PDEV* pdev, const PAGELIMITS& limits,
                         const OEMDEV& defaults) {
  std::unique_ptr<RenderJob> job(new (std::nothrow) RenderJob(pdevobj));
  if (!job) return nullptr;
  job->pdev = pdev;
  // What the settings are checked against: the model's description, the
  // printer's own forms, the ranges the pages offer and the model's defaults.
  job->limits.pages = &limits;
  job->limits.defaults = &defaults;
  // The settings are made safe here, once: every writer of the job reads
  // them as they are.
  if (job->oem != nullptr) {
    const int16_t tray = job->oem->nDefaultSource;
    if (CheckJobSettings(job->oem, job->limits) == JobSettingsResult::kCorrected) NoteTrayNotOfModel(*job, tray);
  }
  job->printer = FindJobPrinter(job->printer.handle, device);
  RenderJob* kept = job.get();
  AcquireSRWLockExclusive(&g_lock);
  try {
    if (g_jobs == nullptr) g_jobs = new std::unordered_map<const RENDER_PDEV*, std::unique_ptr<RenderJob>>();
    (*g_jobs)[pdev] = std::move(job);
  } catch (const std::bad_alloc&) {
    kept = nullptr;
  }
  ReleaseSRWLockExclusive(&g_lock);
  return kept;
}

RenderJob* FindRenderJob(PDEVOBJ pdevobj) {
  const RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (pdev == nullptr) return nullptr;
  RenderJob* job = nullptr;
  AcquireSRWLockShared(&g_lock);
  if (g_jobs != nullptr) {
    if (auto it = g_jobs->find(pdev); it != g_jobs->end()) job = it->second.get();
  }
  ReleaseSRWLockShared(&g_lock);
  if (job != nullptr) {
    job->pdevobj = pdevobj;
    job->oem = static_cast<OEMDEV*>(pdevobj->pOEMDM);
  }
  return job;
}

void ForgetRenderJob(const RENDER_PDEV* pdev) {
  std::unique_ptr<RenderJob> dropped;
  AcquireSRWLockExclusive(&g_lock);
  if (g_jobs != nullptr) {
    if (auto it = g_jobs->find(pdev); it != g_jobs->end()) {
      dropped = std::move(it->second);
      g_jobs->erase(it);
    }
    // The table goes with its last PDEV, so an unloaded library keeps nothing.
    if (g_jobs->empty()) {
      delete g_jobs;
      g_jobs = nullptr;
    }
  }
  ReleaseSRWLockExclusive(&g_lock);
}

}  // namespace render
