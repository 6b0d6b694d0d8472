/*
 * Brings the public DEVMODE in line with the tray the settings check chose and traces the change
 * for the owner.
 */
#include "cps/umode/job/model_tray.h"

#include "common/devoption/tray_fitted.h"
#include "common/oemdev/record_facts.h"
#include "common/trace/trace.h"

void NoteTrayNotOfModel(render::RenderJob& job, int16_t asked) {
  if (job.oem == nullptr || job.oem->nDefaultSource == asked || IsModelTray(job.desc, asked)) return;
  const int16_t tray = job.oem->nDefaultSource;
  // A public tray other than the one asked is left alone.
  if (DEVMODEW* dm = job.publicDm(); dm != nullptr && dm->dmDefaultSource == asked) dm->dmDefaultSource = tray;
  TraceNote(L"the job's tray, bin %d, is none of the printer's trays: the paper comes from %ls", asked,
            tray == kTrayAuto ? L"Auto Select" : L"the tray of the model's settings");
}
