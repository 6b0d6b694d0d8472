/*
 * Drives one print job as the graphics system drives a printer driver. Enable hands over the
 * device records and keeps a hook table; StartDoc, PrintPage and EndDoc then call through that
 * table on the job's surface. The host's functions behind the hooks come back to Write and Inject,
 * text gathers in pending_, and Flush sends it to the spooler, through the plug-in when there is
 * one. Without a plug-in the table is the host's own. Enable has to come before the first
 * document, since Hook finds its functions in that table.
 */
#include "render_job.h"

#include "common/trace/trace.h"
#include "debug_capture.h"

#include <winspool.h>

#include "render_host_ddi.h"
#include "spool_target.h"
#include "system_error.h"
#include "common/render_pdev/render_pdev.h"

namespace {

// The job's paper at 600 dots per inch, as the host describes a PostScript
// printer: the page upright, a sixth of an inch it cannot print around it.
void FillGdiInfo(GDIINFO* gdi, const HostLayout& layout) {
  *gdi = GDIINFO{};
  gdi->ulVersion = 0x5000;
  gdi->ulTechnology = DT_RASPRINTER;
  // Dots become whole millimetres, rounded: 4960 dots at 600 per inch give 2099 tenths, and (2099
  // + 5) / 10 is 210.
  gdi->ulHorzSize = static_cast<ULONG>((layout.width * 254 / layout.resolution + 5) / 10);
  gdi->ulVertSize = static_cast<ULONG>((layout.height * 254 / layout.resolution + 5) / 10);
  // Takes off the 100 dots on either side that ptlPhysOffset states below; the two must change
  // together.
  gdi->ulHorzRes = static_cast<ULONG>(layout.width - 200);
  gdi->ulVertRes = static_cast<ULONG>(layout.height - 200);
  gdi->cBitsPixel = 1;
  gdi->cPlanes = 1;
  gdi->ulNumColors = 2;
  gdi->flRaster = 0;
  gdi->ulLogPixelsX = 600;
  gdi->ulLogPixelsY = 600;
  gdi->flTextCaps = TC_RA_ABLE;
  gdi->ulAspectX = 600;
  gdi->ulAspectY = 600;
  // The diagonal of the two aspects: the square root of 600² + 600² is 848.5, rounded up.
  gdi->ulAspectXY = 849;
  gdi->szlPhysSize = {layout.width, layout.height};
  gdi->ptlPhysOffset = {100, 100};
  gdi->ulHTOutputFormat = HT_FORMAT_1BPP;
}

void FillDevInfo(DEVINFO* dev) {
  *dev = DEVINFO{};
  dev->flGraphicsCaps = GCAPS_BEZIERS | GCAPS_GEOMETRICWIDE | GCAPS_ALTERNATEFILL | GCAPS_WINDINGFILL | 0x2000;
  dev->iDitherFormat = BMF_1BPP;
  dev->flGraphicsCaps2 = 0x1 | 0x2;  // JPEG and PNG sources passed to the printer
}

}  // namespace

RenderJob::RenderJob(IPrintOemPS2* plugin, HANDLE printer, DEVMODEW* devmode, void* oemdev)
    : plugin_(plugin), device_(std::make_unique<HostDevice>()) {
  // The host's functions reach the job through this pointer, so the job must stay at its address.
  device_->render = this;
  device_->devobj.hPrinter = printer;
  device_->devobj.pPublicDM = devmode;
  device_->devobj.pOEMDM = oemdev;
  surface_.dhpdev = reinterpret_cast<DHPDEV>(&device_->devobj);
  surface_.iType = STYPE_DEVICE;
}

void RenderJob::Refused(const DebugCapture& trace) {
  // Read before anything else here can overwrite the thread's last error.
  const DWORD error = GetLastError();
  std::string lines = trace.text();
  while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r')) lines.pop_back();
  refusal_.assign(lines.begin(), lines.end());  // the trace lines are ASCII
  if (refusal_.empty()) refusal_ = L"the plug-in gave no reason";
  if (error != ERROR_SUCCESS) refusal_ += L" (" + SystemErrorText(error) + L")";
}

void RenderJob::KeepNotes(const DebugCapture& trace) { notes_ += NotesIn(trace.text()); }

RenderJob::~RenderJob() {
  Flush();
  DisablePdev();
  if (enabled_ && plugin_ != nullptr) plugin_->DisableDriver();
}

bool RenderJob::Enable() {
  FillGdiInfo(&gdi_, layout_);
  FillDevInfo(&devinfo_);
  if (plugin_ == nullptr) {
    // The host alone: its own functions are the ones called.
    hooks_ = HostDriverFunctions();
    enabled_ = true;
    return true;
  }
  if (FAILED(plugin_->EnableDriver(PRINTER_OEMINTF_VERSION, sizeof(hooks_), &hooks_))) return false;
  // Set before the PDEV is tried, so the destructor disables the driver even when the PDEV is
  // refused.
  enabled_ = true;
  DRVENABLEDATA host = HostDriverFunctions();
  PDEVOEM pdev = nullptr;
  DebugCapture trace;
  SetLastError(ERROR_SUCCESS);
  if (FAILED(plugin_->EnablePDEV(&device_->devobj, const_cast<PWSTR>(device_name_.c_str()), 0, nullptr, sizeof(gdi_),
                                 &gdi_, sizeof(devinfo_), &devinfo_, &host, &pdev))) {
    Refused(trace);
    return false;
  }
  KeepNotes(trace);
  device_->devobj.pdevOEM = pdev;
  // Success without a PDEV counts as failure.
  return pdev != nullptr;
}

bool RenderJob::Reset(DEVMODEW* devmode, void* oemdev) {
  if (plugin_ == nullptr) return false;
  // Pending text still belongs to the old PDEV, so it goes out through that one. The new device is
  // then built beside the old, and a failure up to the swap leaves the old one in use.
  Flush();
  auto fresh = std::make_unique<HostDevice>();
  fresh->render = this;
  fresh->devobj.hPrinter = device_->devobj.hPrinter;
  fresh->devobj.pPublicDM = devmode;
  fresh->devobj.pOEMDM = oemdev;
  GDIINFO gdi;
  DEVINFO dev;
  FillGdiInfo(&gdi, layout_);
  FillDevInfo(&dev);
  DRVENABLEDATA host = HostDriverFunctions();
  PDEVOEM pdev = nullptr;
  if (FAILED(plugin_->EnablePDEV(&fresh->devobj, const_cast<PWSTR>(device_name_.c_str()), 0, nullptr, sizeof(gdi), &gdi,
                                 sizeof(dev), &dev, &host, &pdev)) ||
      pdev == nullptr)
    return false;
  fresh->devobj.pdevOEM = pdev;
  // Both PDEVs must be alive here, so that the plug-in can carry its state from the old to the
  // new.
  plugin_->ResetPDEV(&device_->devobj, &fresh->devobj);
  DisablePdev();
  device_ = std::move(fresh);
  // The old device is gone, and the surface would otherwise still point into it.
  surface_.dhpdev = reinterpret_cast<DHPDEV>(&device_->devobj);
  return true;
}

void RenderJob::DisablePdev() {
  if (plugin_ != nullptr && device_ && device_->devobj.pdevOEM != nullptr) {
    plugin_->DisablePDEV(&device_->devobj);
    // Cleared so that a later call does not disable the same PDEV again.
    device_->devobj.pdevOEM = nullptr;
  }
}

// The first entry for an index wins. Null means the table lacks it; there is no falling back to
// the host's functions, so callers fail or answer 0.
PFN RenderJob::Hook(ULONG index) const {
  for (ULONG i = 0; i < hooks_.c; ++i)
    if (hooks_.pdrvfn[i].iFunc == index) return hooks_.pdrvfn[i].pfn;
  return nullptr;
}

BOOL RenderJob::StartDoc(const wchar_t* name, DWORD job_id) {
  PFN hook = Hook(INDEX_DrvStartDoc);
  page_ = 0;
  if (hook == nullptr) return FALSE;
  // A plug-in that refuses the document says why in its trace.
  DebugCapture trace;
  SetLastError(ERROR_SUCCESS);
  if (AsFn<PFN_DrvStartDoc>(hook)(&surface_, const_cast<LPWSTR>(name), job_id)) {
    KeepNotes(trace);
    return TRUE;
  }
  Refused(trace);
  return FALSE;
}

void RenderJob::Record(ULONG index) {
  if (recording_) host_calls_.push_back(index);
}

BOOL RenderJob::PrintPage(size_t index) {
  PFN start = Hook(INDEX_DrvStartPage);
  PFN draw = Hook(INDEX_DrvStrokePath);
  PFN send = Hook(INDEX_DrvSendPage);
  // Checked together, so that no page is begun whose drawing or sending has no hook.
  if (start == nullptr || draw == nullptr || send == nullptr) return FALSE;
  // Set before the first hook, because the host's functions ask the job which page to write.
  page_ = index;
  if (!AsFn<PFN_DrvStartPage>(start)(&surface_)) return FALSE;
  if (!AsFn<PFN_DrvStrokePath>(draw)(&surface_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0)) return FALSE;
  return AsFn<PFN_DrvSendPage>(send)(&surface_);
}

BOOL RenderJob::EndDoc() {
  PFN hook = Hook(INDEX_DrvEndDoc);
  if (hook == nullptr) return FALSE;
  DebugCapture trace;
  SetLastError(ERROR_SUCCESS);
  if (AsFn<PFN_DrvEndDoc>(hook)(&surface_, 0)) {
    KeepNotes(trace);
    return TRUE;
  }
  Refused(trace);
  return FALSE;
}

void RenderJob::set_document(const DscDocument& doc) {
  // Keeps a copy in the job, whereas Print only borrows the caller's document.
  owned_ = doc;
  doc_ = &owned_;
  pages_ = &owned_pages_;
}

bool RenderJob::Print(const DscDocument& doc, const wchar_t* name, DWORD job_id) {
  DscDocumentPages pages(&doc);
  return Print(doc, &pages, name, job_id);
}

bool RenderJob::Print(const DscDocument& head, DscPageSource* pages, const wchar_t* name, DWORD job_id) {
  doc_ = &head;
  pages_ = pages;
  bool printed = StartDoc(name, job_id);
  // PageCount is asked anew on each turn, so a count that changes during printing is followed.
  for (size_t i = 0; printed && i < pages->PageCount(); ++i) printed = PrintPage(i) != FALSE;
  // After a failure nothing further is called, EndDoc included; the source's health is asked last,
  // when its pages have been used.
  printed = printed && EndDoc() && Flush() && pages->Healthy();
  // The sources are the caller's: nothing of them is kept past the job.
  doc_ = &owned_;
  pages_ = &owned_pages_;
  return printed;
}

ULONG RenderJob::Escape(ULONG code, ULONG cjIn, const void* pvIn, ULONG cjOut, void* pvOut) {
  // Puts earlier text on its way first, so that output from the escape follows it.
  Flush();
  PFN hook = Hook(INDEX_DrvEscape);
  if (hook == nullptr) return 0;
  return AsFn<PFN_DrvEscape>(hook)(&surface_, code, cjIn, const_cast<void*>(pvIn), cjOut, pvOut);
}

bool RenderJob::Write(std::string_view text) {
  // Counted before the check for empty text, so an empty write at an injection point still raises
  // its number of writes.
  if (injecting_ && recording_) {
    injections_.back().text += text;
    ++injections_.back().writes;
  }
  if (text.empty()) return true;
  pending_.append(text);
  // Tells how earlier flushes went, not this text, which is only queued.
  return SUCCEEDED(last_write_);
}

bool RenderJob::Flush() {
  // Flush sets last_write_ only on failure, so a later good write does not hide an earlier
  // refusal.
  if (pending_.empty() || !device_) return SUCCEEDED(last_write_);
  DWORD written = 0;
  const DWORD size = static_cast<DWORD>(pending_.size());
  if (plugin_ == nullptr) {
    SetLastError(ERROR_SUCCESS);
    // A short count is a failure too, even if the call itself succeeds.
    if (!CountedWritePrinter(device_->devobj.hPrinter, pending_.data(), size, &written) || written != size) {
      last_write_ = E_FAIL;
      write_error_ = GetLastError();
    }
  } else {
    SetLastError(ERROR_SUCCESS);
    const HRESULT result = plugin_->WritePrinter(&device_->devobj, pending_.data(), size, &written);
    if (FAILED(result)) {
      last_write_ = result;
      write_error_ = GetLastError();
    }
  }
  // Dropped after a refusal as well, so the same bytes are not sent twice.
  pending_.clear();
  return SUCCEEDED(last_write_);
}

std::wstring RenderJob::write_failure() const {
  if (SUCCEEDED(last_write_)) return L"";
  return L": the spooler refused its output" +
         (write_error_ != ERROR_SUCCESS ? L" (" + SystemErrorText(write_error_) + L")" : std::wstring());
}

void RenderJob::Inject(DWORD point) {
  // Noted even when there is no plug-in to ask.
  if (recording_) commands_.push_back(point);
  if (plugin_ == nullptr) return;
  DWORD result = 0;
  // Must come before injecting_ is set, as Write adds to the last entry.
  if (recording_) injections_.push_back({point, {}, 0});
  injecting_ = true;
  plugin_->Command(&device_->devobj, point, nullptr, 0, &result);
  injecting_ = false;
}
