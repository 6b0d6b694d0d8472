/*
 * Refreshes the job's authentication entries from the user's printer key. The old entries are
 * cleared before the key is looked at, so a job with no key or no stored values keeps nothing from
 * earlier.
 */
#include "cps/umode/pjl/stored_entries.h"

#include "cps/umode/job/printer_user_key.h"
#include "cps/umode/jobid/job_auth_entries.h"
#include "common/jobrecords/user_auth.h"

namespace {

// Fails when the stored value is larger than `size`; a shorter one succeeds and fills only the
// front of `out`.
bool ReadBinary(HKEY key, const WCHAR* name, void* out, DWORD size) {
  DWORD type = 0;
  DWORD got = size;
  return RegQueryValueExW(key, name, nullptr, &type, static_cast<BYTE*>(out), &got) == ERROR_SUCCESS;
}

}  // namespace

void ReadStoredAuthEntries(const render::RenderJob& job) {
  const RENDER_PDEV* pdev = job.pdev;
  if (pdev == nullptr) return;
  ClearJobAuthEntries(pdev);
  JOBAUTHENTRIES* entries = JobAuthEntries(pdev);
  if (entries == nullptr) return;
  const PrinterUserKey values(job);
  HKEY key = values.get();
  if (key == nullptr) return;
  DWORD set = 0, type = 0, size = sizeof set;
  // A missing, non-DWORD or zero flag leaves the entries cleared.
  if (RegQueryValueExW(key, kUserAuthSetValue, nullptr, &type, reinterpret_cast<BYTE*>(&set), &size) == ERROR_SUCCESS &&
      type == REG_DWORD && set != 0) {
    if (ReadBinary(key, kUserAuthValue, entries->userAuth, sizeof entries->userAuth)) entries->bEntriesRead = TRUE;
    // Read independently of the first value: either one alone marks the entries as read.
    if (ReadBinary(key, kUserAuthMiddleServerValue, &entries->customFields, sizeof entries->customFields))
      entries->bEntriesRead = TRUE;
  }
}
