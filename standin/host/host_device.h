// The host's side of one PDEV: the DEVOBJ it hands to the rendering plug-in,
// and what the host's helper finds through it again (the job's spool file).
// The renderer fills the DEVOBJ's DEVMODEs, printer and plug-in record as it
// enables the PDEV.
#pragma once

#include "common/host/oem_records.h"
#include "spool_job.h"

struct HostDevice {
  DEVOBJ devobj{};  // first: the plug-in's PDEVOBJ is this record's address
  DWORD tag = kTag;
  SpoolJob* job = nullptr;
  class RenderJob* render = nullptr;  // the renderer printing through this device, when one is

  HostDevice() { devobj.dwSize = sizeof(DEVOBJ); }
  // The device behind a DEVOBJ the plug-in passed back; null for any other.
  static HostDevice* From(PDEVOBJ pdevobj);

  static constexpr DWORD kTag = 0x56444854;  // "THDV"
};
