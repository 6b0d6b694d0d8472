// A print job with its context: the job's settings, the plug-in's record of
// the device context, the model's description, the printer's and driver's
// names, the user's per-printer key and the ranges the settings were checked
// against. Built once when the PDEV is enabled (the settings checked there,
// once) and completed at the start of each stream (the printer's data key
// and the user's key opened once for the steps that read them); every writer
// of the job takes it instead of asking the host's device object, the
// spooler and the registry again.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/devdesc/devdesc.h"
#include "common/facts/printer_data_reader.h"
#include "common/handles/handles.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"
#include "common/plugin_devmode/job_settings_check.h"

namespace render {

// The printer a job prints on, as its PDEV found it.
struct JobPrinter {
  HANDLE handle = nullptr;
  std::wstring name;    // the printer's name; empty when the spooler gave none
  std::wstring driver;  // its driver's name; empty when not known
  bool local = false;   // a printer of this machine (its key lies under the local printers)
};

class RenderJob {
 public:
  // A job over the host's device object with the plug-in's description; the
  // printer's names are asked when the stream starts. Nothing is checked.
  explicit RenderJob(PDEVOBJ pdevobj);
  RenderJob(const RenderJob&) = delete;
  RenderJob& operator=(const RenderJob&) = delete;

  PDEVOBJ pdevobj = nullptr;  // the host's device object: printer handle, public DEVMODE
  OEMDEV* oem = nullptr;      // the job's private settings; null when the host gave none
  RENDER_PDEV* pdev = nullptr;
  const DEVDESC& desc;  // the empty description when the model's data could not be read
  JOBLIMITS limits{};   // what the settings were checked against
  JobPrinter printer;

  // The public DEVMODE the host keeps for the job; null when it gave none.
  DEVMODEW* publicDm() const { return pdevobj != nullptr ? pdevobj->pPublicDM : nullptr; }

  // The start of a stream: the printer's names (asked now when the PDEV
  // found none), the printer's data values below one open of its data key,
  // and the user's per-printer key opened once for reading. They stay until
  // EndStreamStart.
  void BeginStreamStart();
  void EndStreamStart();

  // The user's per-printer key while the stream starts; null when it is not
  // there (a job makes no key of its own).
  HKEY userKey() const { return userKey_.get(); }
  // The printer's data values: below the local printer's data key while the
  // stream starts, else asked of the spooler.
  const PrinterDataReader& data() const { return data_; }
  // The printer's and its driver's names: those kept, else asked of the
  // spooler; false when either cannot be had.
  bool PrinterNames(std::wstring* name, std::wstring* driver) const;
  // The per-user printer key path "Software\<vendor>\<driver>\<printer>"
  // built from the names kept; false when the driver's name is not known.
  bool UserKeyPath(std::wstring* path) const;

 private:
  RegKey userKey_;
  PrinterDataReader data_;
};

// Builds the PDEV's job: the settings made safe (once, here) against the
// model's description and the printer's forms, the ranges the pages offer and the
// model's defaults, the names of the printer the host named the device after
// (`device`), kept until ForgetRenderJob. Null without memory.
RenderJob* MakeRenderJob(PDEVOBJ pdevobj, const WCHAR* device, RENDER_PDEV* pdev, const PAGELIMITS& limits,
                         const OEMDEV& defaults);

// The job kept for the PDEV behind `pdevobj`, its device object brought up
// to date; null when none was made (a PDEV not enabled by this plug-in).
RenderJob* FindRenderJob(PDEVOBJ pdevobj);

// Drops the PDEV's job.
void ForgetRenderJob(const RENDER_PDEV* pdev);

}  // namespace render
