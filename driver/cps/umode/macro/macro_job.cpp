/*
 * Prepares the per-job record that value filling reads, and picks which custom-field block
 * applies. The record borrows pointers from the job, so the job must outlive it.
 */
#include "cps/umode/macro/macro_job.h"

#include <cstring>

#include "cps/umode/data/render_device.h"
#include "cps/umode/job/user_job_values.h"
#include "cps/umode/jobid/job_auth_entries.h"

// Guards the raw byte copy in BeginMacroJob against a change in the structure's size.
static_assert(sizeof(USERAUTHENTRIES) == kUserAuthBytes);

void BeginMacroJob(const render::RenderJob& job, MacroJob* values) {
  *values = MacroJob{};
  values->job = &job;
  values->printer = job.printer.handle;
  values->oem = job.oem;
  values->desc = &job.desc;
  values->pdev = job.pdev;
  values->options = RenderModel().optionList;
  ReadJobDevOption(job, &values->devoption);
  if (values->pdev != nullptr) {
    if (const JOBAUTHENTRIES* stored = JobAuthEntries(values->pdev); stored != nullptr && stored->bEntriesRead) {
      values->entriesRead = true;
      std::memcpy(&values->entries, stored->userAuth, sizeof values->entries);
      values->customFields = stored->customFields;
    }
  }
}

// The result points into the record or the settings, and is null when neither exists.
const CUSTOMFIELDBLOCK* JobCustomFields(const MacroJob& job) {
  if (job.entriesRead) return &job.customFields;
  return job.oem != nullptr ? &job.oem->CustomFields : nullptr;
}
