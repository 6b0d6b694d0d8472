#include "cps/umode/macro/macro_job.h"

#include <cstring>

#include "cps/umode/data/render_device.h"
#include "cps/umode/data/user_job_values.h"
#include "cps/umode/jobid/job_auth_entries.h"
#include "common/plugin_devmode/printer_values.h"

static_assert(sizeof(USERAUTHENTRIES) == kUserAuthBytes);

void BeginMacroJob(PDEVOBJ pdevobj, MacroJob* job) {
  *job = MacroJob{};
  job->pdevobj = pdevobj;
  job->printer = pdevobj != nullptr ? pdevobj->hPrinter : nullptr;
  job->oem = JobOEMDev(pdevobj);
  job->desc = RenderDevDesc();
  job->pdev = RenderPdevOf(pdevobj);
  job->options = RenderModel().optionList;
  // The model's default device options unless the printer keeps its own.
  job->devoption = RenderModel().defaultDevOption;
  GetDevOptionPrinterData(&job->devoption, job->printer);
  ReadOptionIdList(pdevobj, &job->devoption);
  if (job->pdev != nullptr) {
    if (const JOBAUTHENTRIES* stored = JobAuthEntries(job->pdev); stored != nullptr && stored->bEntriesRead) {
      job->entriesRead = true;
      std::memcpy(&job->entries, stored->userAuth, sizeof job->entries);
      job->customFields = stored->customFields;
    }
  }
}

const CUSTOMFIELDBLOCK* JobCustomFields(const MacroJob& job) {
  if (job.entriesRead) return &job.customFields;
  return job.oem != nullptr ? &job.oem->CustomFields : nullptr;
}
