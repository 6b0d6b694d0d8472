// What the value filler reads for one job: its settings, the device, the
// printer's device options with the user's choices, and what the PJL header
// writer keeps while it writes the header (the stored authentication entries
// and the custom field being written). One per job, never shared between
// jobs, so two jobs rendering at once cannot see each other's entries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/auth/stored_auth_entries.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/job/render_job.h"

struct MacroJob {
  const render::RenderJob* job = nullptr;  // the job whose values these are
  HANDLE printer = nullptr;
  const OEMDEV* oem = nullptr;           // null: the job has no settings
  const DEVDESC* desc = &EmptyDevDesc();  // never null: the empty description until the job's is given
  const RENDER_PDEV* pdev = nullptr;
  const DEVOPTITEM* options = nullptr;  // the device option list
  DEVOPTION devoption{};                // the printer's, with the user's stored choices
  // Filled by the header writer from the per-user values of the job.
  bool entriesRead = false;
  USERAUTHENTRIES entries{};
  CUSTOMFIELDBLOCK customFields{};
  int controlIndex = 0;  // the custom field whose lines are being written
};

// Reads what the values of `job` need into `values`: settings, device, the
// printer's "DevOption" with the user's stored choices. No stored entries.
void BeginMacroJob(const render::RenderJob& job, MacroJob* values);

// The custom-field block the values read: the stored one when entries were
// read for the job, else the settings' own.
const CUSTOMFIELDBLOCK* JobCustomFields(const MacroJob& job);
