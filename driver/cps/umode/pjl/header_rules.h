// Which lines of each entry of the PJL header a job gets: one rule per entry
// name, deciding from the job's settings, the device and its options.
#pragma once

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "common/host/oem_interfaces.h"
#include "cps/umode/macro/macro_job.h"
#include "cps/umode/job/render_job.h"

struct HeaderWriter {
  const render::RenderJob* owner = nullptr;  // the job the header opens
  IPrintOemDriverPS* driver = nullptr;
  MacroJob job;
  const COLORSETTINGENTRY* color = nullptr;  // the job's colour-setting entry, if the table has it
  const MACRO_LINE* lines = nullptr;         // the lines of the entry being written

  // Writes the line of the current entry named `name` (nothing when absent).
  void Write(const char* name);
};

// Applies the rule of the entry named `entry` (exact name); an entry without a
// rule writes nothing.
void ApplyHeaderRule(HeaderWriter& header, const char* entry);

// Whether the entry named `entry` has a rule of its own.
bool HasHeaderRule(const char* entry);
