/*
 * Answers yes-or-no questions about sign-in from the job's settings and the printer's device
 * options; the broadest question combines the narrower ones.
 */
#include "cps/umode/macro/job_secrets.h"

#include "common/devoption/devoption_list.h"
#include "common/oemdev/record_facts.h"

bool DeviceOptionIs(const MacroJob& job, const char* option, const char* choice) {
  return IsDevOptionValue(&job.devoption, job.options, option, choice) != 0;
}

bool DeviceAuthenticatesUsers(const MacroJob& job) {
  for (const char* kind : {"DevUserAuthentic_Engin", "DevUserAuthentic_InterSV", "DevUserAuthentic_GeneralSV"})
    if (DeviceOptionIs(job, "DevUserAuthentication", kind)) return true;
  return false;
}

bool DeviceTracksAccounts(const MacroJob& job) { return DeviceOptionIs(job, "DevAccountTrack", "DevAccountTrack_Ena"); }

bool JobSendsSecrets(const MacroJob& job) {
  // Settings may be null and are tested first; the description pointer is set for every job, so it
  // is read directly.
  if (job.oem != nullptr && IsSecurePrint(*job.oem)) return true;
  if (job.desc->sw(DevSwitch::ExpenseCodePassword) != 0) return true;
  return DeviceAuthenticatesUsers(job) || DeviceTracksAccounts(job);
}
