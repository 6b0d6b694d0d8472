#include "cps/umode/job/kept_tray.h"

#include "common/devoption/tray_fitted.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/record_facts.h"
#include "common/trace/trace.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/job/user_job_values.h"

bool FollowFittedTray(render::RenderJob& job) {
  if (job.oem == nullptr || job.oem->nDefaultSource == kTrayAuto) return false;
  DEVOPTION options{};
  ReadJobDevOption(job, &options);
  const int16_t tray = job.oem->nDefaultSource;
  if (!IsTrayNotInstalled(job.desc, &options, RenderModel().optionList, tray)) return false;
  job.oem->nDefaultSource = kTrayAuto;
  UpdateOEMDevChecksum(job.oem);
  if (DEVMODEW* dm = job.publicDm(); dm != nullptr && dm->dmDefaultSource == tray) dm->dmDefaultSource = kTrayAuto;
  Trace(L"the tray chosen (bin %d) is not installed on the printer: the job takes the paper from Auto Select, as "
        L"the printing preferences show",
        tray);
  return true;
}
