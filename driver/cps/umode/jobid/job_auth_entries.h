// The authentication entries that the user-interface plug-in stored for a job
// ("UserAuth" and the custom fields of "UserAuth_MiddleServer"), as the PJL
// header reads them. They belong to the one job rendered through a PDEV:
// several PDEVs may render at once in one process (in the spooler, for
// different users), so they are never kept process-wide.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/oemdev/oemdev_records.h"
#include "common/render_pdev/render_pdev.h"

inline constexpr size_t kUserAuthBytes = 497;

struct JOBAUTHENTRIES {
  BOOL bEntriesRead;  // "UserAuth" or "UserAuth_MiddleServer" was read for this job
  uint8_t userAuth[kUserAuthBytes];
  CUSTOMFIELDBLOCK customFields;
};

// The PDEV's entries, made cleared on first use; null only without memory.
// Used on the PDEV's rendering thread.
JOBAUTHENTRIES* JobAuthEntries(const RENDER_PDEV* pdev);
// Wipes the PDEV's entries (at the start of each header).
void ClearJobAuthEntries(const RENDER_PDEV* pdev);
// Wipes and frees them; the PDEV is going away.
void ReleaseJobAuthEntries(const RENDER_PDEV* pdev);
