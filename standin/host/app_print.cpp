/*
 * Plays an application's part in one print job and records what each stage returned.
 * PrintFromApplication asks the user-interface plug-in which document events it wants, then sends
 * those events around a render job that runs inside a spooler document. Escapes the plug-in sends
 * on the made-up device context are looked up in g_jobs and handed to that render job, and its job
 * commands are noted in the current result. RouteDocumentEscapes must have run on the plug-in's
 * module before, or these calls do not arrive here.
 */
#include "app_print.h"

#include <winddiui.h>
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "host_papers.h"
#include "import_patch.h"
#include "render_job.h"
#include "spool_target.h"
#include "system_error.h"

namespace {

using ExtEscapeFn = int(WINAPI*)(HDC, int, int, LPCSTR, int, LPSTR);

// Guards g_jobs, g_nextDc, g_escapeLog and g_current. It is not recursive, so no function here
// holds it while calling the plug-in, the renderer, GDI or the spooler, which may come back into
// the routed functions.
std::mutex g_lock;
std::map<HDC, RenderJob*> g_jobs;  // the application's device contexts in this process
ExtEscapeFn g_gdiExtEscape = nullptr;
ULONG_PTR g_nextDc = 0x5A000010;
std::vector<int>* g_escapeLog = nullptr;
using SetJobFn = BOOL(WINAPI*)(HANDLE, DWORD, DWORD, LPBYTE, DWORD);
SetJobFn g_spoolerSetJob = nullptr;
AppPrintResult* g_current = nullptr;

// Stands in for the plug-in's SetJobW. Only a nonzero command for the current job is noted, and a
// later one replaces it; a call with command 0, which changes job data only, leaves the note
// alone. The call is passed on in either case.
BOOL WINAPI NotedSetJob(HANDLE printer, DWORD jobId, DWORD level, LPBYTE info, DWORD command) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_current != nullptr && jobId == g_current->jobId && command != 0) g_current->jobControl = command;
  }
  return g_spoolerSetJob != nullptr ? g_spoolerSetJob(printer, jobId, level, info, command) : FALSE;
}

int WINAPI RoutedExtEscape(HDC dc, int escape, int cbIn, LPCSTR in, int cbOut, LPSTR out) {
  RenderJob* job = nullptr;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    auto found = g_jobs.find(dc);
    if (found != g_jobs.end()) job = found->second;
  }
  // A context that is not in the map belongs to GDI. Before the import is patched there is no GDI
  // pointer, and the answer is 0, which ExtEscape callers read as not supported.
  if (job == nullptr) return g_gdiExtEscape != nullptr ? g_gdiExtEscape(dc, escape, cbIn, in, cbOut, out) : 0;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_escapeLog != nullptr) g_escapeLog->push_back(escape);
  }
  // The renderer takes unsigned sizes, so -1 would reach it as 4294967295. Such a call is still
  // logged above, but ends here.
  if (cbIn < 0 || cbOut < 0) return 0;
  return static_cast<int>(
      job->Escape(static_cast<ULONG>(escape), static_cast<ULONG>(cbIn), in, static_cast<ULONG>(cbOut), out));
}

// The application's device context for the time of one job.
class AppDc {
 public:
  // The handle is only a key for g_jobs, counted up from 0x5A000010, and GDI knows nothing of it.
  // The map holds a bare pointer, so the render job must outlive this object.
  explicit AppDc(RenderJob* job) {
    std::lock_guard<std::mutex> hold(g_lock);
    dc_ = reinterpret_cast<HDC>(g_nextDc++);
    g_jobs[dc_] = job;
  }
  ~AppDc() {
    std::lock_guard<std::mutex> hold(g_lock);
    g_jobs.erase(dc_);
  }
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Asks the plug-in for its event list, with room for 16 entries. The result is empty when the call
// fails or the returned count is unusable, and Asked then lets every event through.
std::vector<INT> QueryFilter(IPrintOemUI2* plugin, HANDLE printer) {
  BYTE buffer[offsetof(DOCEVENT_FILTER, aDocEventCall) + 16 * sizeof(DWORD)] = {};
  auto* filter = reinterpret_cast<DOCEVENT_FILTER*>(buffer);
  filter->cbSize = sizeof buffer;
  filter->cElementsAllocated = 16;
  // Both counts start at 0xFFFFFFFF, so a plug-in that succeeds without filling them in fails the
  // comparison with 16 below and no unset entry is read.
  filter->cElementsNeeded = static_cast<UINT>(-1);
  filter->cElementsReturned = static_cast<UINT>(-1);
  INT result = 0;
  std::vector<INT> events;
  if (SUCCEEDED(plugin->DocumentEvent(printer, nullptr, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, sizeof buffer, buffer,
                                      &result)) &&
      filter->cElementsReturned <= filter->cElementsAllocated) {
    for (UINT i = 0; i < filter->cElementsReturned; ++i) events.push_back(static_cast<INT>(filter->aDocEventCall[i]));
  }
  return events;
}

bool Asked(const std::vector<INT>& filter, INT event) {
  // A plug-in that filters nothing gets every event.
  return filter.empty() || std::find(filter.begin(), filter.end(), event) != filter.end();
}

}  // namespace

bool RouteDocumentEscapes(const PluginModule& uiModule) {
  void* original = nullptr;
  if (!PatchImport(uiModule.library(), "gdi32.dll", "ExtEscape", reinterpret_cast<void*>(&RoutedExtEscape),
                   &original)) {
    return false;
  }
  if (original != nullptr) g_gdiExtEscape = reinterpret_cast<ExtEscapeFn>(original);
  original = nullptr;
  // This second patch is optional: without it the escapes are still routed and the function still
  // returns true, but no job command is noted.
  if (PatchImport(uiModule.library(), "winspool.drv", "SetJobW", reinterpret_cast<void*>(&NotedSetJob), &original) &&
      original != nullptr) {
    g_spoolerSetJob = reinterpret_cast<SetJobFn>(original);
  }
  return true;
}

// Here one document serves as both the head and the page source; the wrapper lives on this stack
// frame until the job is over.
bool PrintFromApplication(UiPluginHost& ui, RenderPluginHost& render, HANDLE printer, const std::wstring& printerName,
                          const std::wstring& driverName, HostDevMode& dm, const DscDocument& doc,
                          const std::wstring& spoolPath, AppPrintResult* out) {
  DscDocumentPages pages(&doc);
  return PrintFromApplication(ui, render, printer, printerName, driverName, dm, doc, &pages, spoolPath, out);
}

// Returns true only when the renderer, the page source and the spooler all finished; otherwise the
// result holds the return values and notes gathered up to that point.
bool PrintFromApplication(UiPluginHost& ui, RenderPluginHost& render, HANDLE printer, const std::wstring& printerName,
                          const std::wstring& driverName, HostDevMode& dm, const DscDocument& head,
                          DscPageSource* pages, const std::wstring& spoolPath, AppPrintResult* out) {
  IPrintOemUI2* plugin = ui.plugin();
  out->filter = QueryFilter(plugin, printer);
  if (Asked(out->filter, DOCUMENTEVENT_CREATEDCPRE)) {
    DOCEVENT_CREATEDCPRE create{const_cast<LPWSTR>(driverName.c_str()), const_cast<LPWSTR>(printerName.c_str()),
                                dm.dm(), FALSE};
    out->createDc = plugin->DocumentEvent(printer, nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof create, &create, 0,
                                          nullptr, &out->createDcResult);
    // This host takes "not implemented" at creation as "no later events".
    out->laterEvents = out->createDc != E_NOTIMPL;
  }
  RenderJob job(render.plugin(), printer, dm.dm(), dm.oem());
  job.set_device_name(printerName);
  // The host lays the page out on the paper of the job's DEVMODE.
  HostLayout layout = LayoutForPaper(dm.dm());
  job.set_layout(layout);
  const bool enabled = job.Enable();
  // Copied before the check so that a renderer that would not enable still leaves its notes; they
  // are copied again after the last page.
  out->notes = job.notes();
  if (!enabled) return false;
  // Declared after the job and so destroyed before it, which takes the handle out of the map while
  // the job still exists.
  AppDc dc(&job);
  {
    // Set before the spooler document starts, so that everything the plug-in sends from the first
    // event on lands in this result.
    std::lock_guard<std::mutex> hold(g_lock);
    g_escapeLog = &out->escapes;
    g_current = out;
  }
  DOC_INFO_1W info{const_cast<LPWSTR>(L"application document"), const_cast<LPWSTR>(spoolPath.c_str()),
                   const_cast<LPWSTR>(L"RAW")};
  SpoolerTurn turn;
  ResetSpooledBytes(printer);
  out->jobId = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&info));
  if (out->jobId == 0) {
    out->failure = L"the spooler did not start the job: " + SystemErrorText(GetLastError());
    return false;
  }
  job.set_source(head, pages);
  bool printed = job.StartDoc(L"application document", out->jobId) != FALSE;
  if (printed && out->laterEvents && Asked(out->filter, DOCUMENTEVENT_STARTDOCPOST)) {
    DWORD id = out->jobId;
    out->startDoc = plugin->DocumentEvent(printer, dc.get(), DOCUMENTEVENT_STARTDOCPOST, sizeof id, &id, 0, nullptr,
                                          &out->startDocResult);
  }
  // The first page that fails ends the loop. The plug-in hears of each page before it is rendered,
  // so its escapes come ahead of that page's output.
  for (size_t i = 0; printed && i < pages->PageCount(); ++i) {
    if (out->laterEvents && Asked(out->filter, DOCUMENTEVENT_STARTPAGE)) {
      INT result = 0;
      out->startPage.push_back(
          plugin->DocumentEvent(printer, dc.get(), DOCUMENTEVENT_STARTPAGE, 0, nullptr, 0, nullptr, &result));
      out->startPageResult.push_back(result);
    }
    printed = job.PrintPage(i) != FALSE;
  }
  // The chain stops at the first failure: after a failed page neither EndDoc nor Flush is called.
  printed = printed && job.EndDoc() != FALSE && job.Flush() && pages->Healthy();
  out->notes = job.notes();
  if (!printed)
    out->failure = job.refusal().empty() ? L"the document did not print through the plug-in" + job.write_failure()
                                         : L"the plug-in refused the document: " + job.refusal();
  // The spooler document is closed even when printing failed, but its own error is reported only
  // if all went well before, so the first cause stays in the failure text.
  if (!EndDocPrinter(printer) && printed) {
    out->failure = L"the spooler did not finish the job: " + SystemErrorText(GetLastError());
    printed = false;
  }
  out->spooled = SpooledBytes(printer);
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_escapeLog = nullptr;
    g_current = nullptr;
  }
  out->printed = printed;
  return printed;
}
