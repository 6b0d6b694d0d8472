// The host's renderer printing one document through the rendering plug-in:
// it enables the driver and a PDEV with real GDIINFO and DEVINFO records,
// calls the plug-in's hooks for the document, its pages and their drawing,
// and writes the PostScript stream itself (in its own DrvStartPage,
// DrvSendPage, drawing and DrvEndDoc functions, which the hooks reach),
// calling Command at every injection point and sending every byte through
// the plug-in's WritePrinter.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debug_capture.h"
#include "dsc_document.h"
#include "common/host/oem_interfaces.h"
#include "host_device.h"
#include "render_prolog.h"

class RenderJob {
 public:
  // `printer` is the spooler's handle the plug-in writes the job to;
  // `devmode` is the public DEVMODE with the private part behind it (may be
  // null: no settings). Without a plug-in (null) the host renders alone and
  // writes to the spooler itself.
  RenderJob(IPrintOemPS2* plugin, HANDLE printer, DEVMODEW* devmode, void* oemdev);
  ~RenderJob();
  RenderJob(const RenderJob&) = delete;
  RenderJob& operator=(const RenderJob&) = delete;

  // EnableDriver and EnablePDEV; false when the plug-in refuses, with its
  // reason in refusal().
  bool Enable();
  // Why the plug-in refused the PDEV or the document: its trace lines and the
  // system error; empty while it refused neither.
  const std::wstring& refusal() const { return refusal_; }
  // What the plug-in noted for the job's owner while it set the job up,
  // started and ended its document (its note lines, "note: ...", one a
  // line), as a listening debugger shows them.
  const std::wstring& notes() const { return notes_; }
  // A new PDEV for changed settings, carried over by ResetPDEV as the host
  // does when the application changes the DEVMODE inside a document.
  bool Reset(DEVMODEW* devmode, void* oemdev);
  // Start of document through the hooked DrvStartDoc.
  BOOL StartDoc(const wchar_t* name, DWORD job_id);
  // One page: hooked DrvStartPage, the drawing through a hooked drawing
  // function, hooked DrvSendPage.
  BOOL PrintPage(size_t index);
  // End of document through the hooked DrvEndDoc; a plug-in that refuses
  // the document there says why in its trace, as at its start.
  BOOL EndDoc();
  // The whole document (it must outlive the job).
  bool Print(const DscDocument& doc, const wchar_t* name, DWORD job_id);
  // A document whose pages come from `pages` one at a time: the head,
  // prolog, setup and trailer from `head`, whose own pages are not used.
  bool Print(const DscDocument& head, DscPageSource* pages, const wchar_t* name, DWORD job_id);
  // An escape through the hooked DrvEscape, as GDI routes ExtEscape.
  ULONG Escape(ULONG code, ULONG cjIn, const void* pvIn, ULONG cjOut, void* pvOut);
  // A hooked function of the plug-in's table by DDI index; null when absent.
  PFN Hook(ULONG index) const;

  // The name the device is created for, as an application names the printer
  // (the stand-in's printer unless set); handed to EnablePDEV.
  void set_device_name(const std::wstring& name) { device_name_ = name; }
  // A copy of `doc` becomes the job's document.
  void set_document(const DscDocument& doc);
  // The job's document from `head`, its pages from `pages` (both the
  // caller's, kept until the job ends).
  void set_source(const DscDocument& head, DscPageSource* pages) {
    doc_ = &head;
    pages_ = pages;
  }
  // Whether the job keeps what the plug-in wrote at each point and the
  // points and host functions it saw (on unless switched off): a job that
  // only prints keeps nothing per page, so its memory does not grow with
  // the page count.
  void set_recording(bool on) { recording_ = on; }
  // How the host lays pages on sheets (set before the document starts).
  void set_layout(const HostLayout& layout) { layout_ = layout; }
  const HostLayout& layout() const { return layout_; }
  SURFOBJ* surface() { return &surface_; }
  PDEVOBJ devobj() { return &device_->devobj; }
  const DRVENABLEDATA& hooks() const { return hooks_; }
  const GDIINFO& gdi() const { return gdi_; }
  const DEVINFO& devinfo() const { return devinfo_; }
  // Injection points in the order Command saw them, and host functions in
  // the order the hooks reached them (DDI indexes).
  const std::vector<DWORD>& commands() const { return commands_; }
  const std::vector<ULONG>& host_calls() const { return host_calls_; }
  // What the plug-in wrote at each injection point, in the order of the
  // points.
  struct Injection {
    DWORD point;
    std::string text;
    size_t writes = 0;  // the calls in which the text came
  };
  const std::vector<Injection>& injections() const { return injections_; }
  HRESULT last_write() const { return last_write_; }
  // ": the spooler refused its output (<what happened>)" after a failed
  // write; empty when every write went through.
  std::wstring write_failure() const;

  // Called by the host's own driver functions.
  // False when the text could not be sent on.
  // The text is kept in the host's buffer and sent on at the end of each
  // page and of the document, and before an escape or a reset, as the host's
  // renderer sends its spool buffer: the spooler sees a few large writes.
  bool Write(std::string_view text);
  // Sends what the buffer holds; false when the spooler or the plug-in
  // refused a write of the job.
  bool Flush();
  void Inject(DWORD point);
  void Record(ULONG index);
  const DscDocument& document() const { return *doc_; }
  size_t page_count() const { return pages_->PageCount(); }
  // The current page; valid until the next page is asked for.
  const DscPage& page() { return pages_->Page(page_); }
  size_t page_index() const { return page_; }

 private:
  // Keeps the plug-in's reason for a refusal from its trace lines.
  void Refused(const DebugCapture& trace);
  // Keeps the note lines of the plug-in's trace.
  void KeepNotes(const DebugCapture& trace);
  void DisablePdev();

  IPrintOemPS2* plugin_;
  std::unique_ptr<HostDevice> device_;
  SURFOBJ surface_{};
  DRVENABLEDATA hooks_{};
  GDIINFO gdi_{};
  DEVINFO devinfo_{};
  bool enabled_ = false;
  DscDocument owned_;                  // the document set_document gave
  const DscDocument* doc_ = &owned_;  // the job's document
  DscDocumentPages owned_pages_{&owned_};
  DscPageSource* pages_ = &owned_pages_;
  bool recording_ = true;
  HostLayout layout_;
  size_t page_ = 0;
  std::vector<DWORD> commands_;
  std::vector<ULONG> host_calls_;
  std::vector<Injection> injections_;
  bool injecting_ = false;
  HRESULT last_write_ = S_OK;
  DWORD write_error_ = ERROR_SUCCESS;  // the system's error of the failed write
  std::string pending_;  // written, not yet sent on
  std::wstring refusal_;
  std::wstring notes_;
  std::wstring device_name_ = L"ZEPLOR stand-in";
};
