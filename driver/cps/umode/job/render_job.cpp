/*
 * Takes a job's context from the host's device object and holds the printer's names, data key and
 * user key for the start of a stream. BeginStreamStart fills in missing names first, since both
 * key opens depend on them. EndStreamStart closes the keys, while the names stay for later calls.
 */
#include "cps/umode/job/render_job.h"

#include "common/auth/auth_keys.h"
#include "common/facts/printer_facts.h"
#include "cps/umode/job/printer_user_key.h"
#include "cps/umode/data/render_device.h"

namespace render {

// A null device object is accepted and leaves the settings and printer handle null. The last two
// limits, pages and defaults, are filled in by MakeRenderJob.
RenderJob::RenderJob(PDEVOBJ devobj)
    : pdevobj(devobj),
      oem(devobj != nullptr ? static_cast<OEMDEV*>(devobj->pOEMDM) : nullptr),
      pdev(RenderPdevOf(devobj)),
      desc(RenderDevDesc()),
      limits{&RenderDevDesc(), devobj != nullptr ? devobj->hPrinter : nullptr, nullptr, nullptr},
      data_(devobj != nullptr ? devobj->hPrinter : nullptr) {
  printer.handle = devobj != nullptr ? devobj->hPrinter : nullptr;
}

bool RenderJob::UserKeyPath(std::wstring* path) const {
  WCHAR built[kAuthRegPathChars];
  const bool done = !printer.driver.empty()
                        ? BuildPrinterRegPathFor(printer.driver.c_str(), printer.name.c_str(), built)
                        : printer.handle != nullptr && BuildPrinterRegPath(printer.handle, built);
  if (done) *path = built;
  return done;
}

bool RenderJob::PrinterNames(std::wstring* name, std::wstring* driver) const {
  *name = printer.name;
  *driver = printer.driver;
  // Names asked here go to the caller alone; the job's own stay empty until BeginStreamStart.
  if (name->empty()) {
    WCHAR asked[kDriverNameChars];
    if (!QueryPrinterName(printer.handle, asked, kDriverNameChars)) return false;
    *name = asked;
  }
  if (driver->empty()) {
    WCHAR asked[kDriverNameChars];
    if (!QueryDriverName(printer.handle, asked)) return false;
    *driver = asked;
  }
  return true;
}

void RenderJob::BeginStreamStart() {
  // Names the PDEV did not find are asked once, for every step of the start.
  if (printer.name.empty()) {
    WCHAR name[512];
    if (QueryPrinterName(printer.handle, name, ARRAYSIZE(name))) printer.name = name;
  }
  if (printer.driver.empty()) {
    WCHAR driver[kDriverNameChars];
    if (QueryDriverName(printer.handle, driver)) printer.driver = driver;
  }
  // The printer's data values (installed options, host name, account
  // number) below one open of a local printer's data key.
  data_.Open(printer.handle, printer.local ? printer.name : std::wstring());
  std::wstring path;
  // Null is kept when the path or key is missing; a PrinterUserKey then tries an open of its own.
  userKey_.reset(UserKeyPath(&path) ? OpenPrinterUserKeyAt(path.c_str()) : nullptr);
}

void RenderJob::EndStreamStart() {
  userKey_.reset();
  data_.Close();
}

}  // namespace render
