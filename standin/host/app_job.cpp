/*
 * Carries out two commands: printing a PostScript file through the driver's plug-ins as an
 * application would, and storing device options on a printer. For a job, ParseJobArguments fills
 * the request, then JobCommand opens the document, loads both plug-ins, settles the DEVMODE,
 * prints into the spool target's staging place and commits the result. DevOptionCommand works
 * apart from that, on the printer's stored data alone. Both commands append their messages to
 * `out` and return 0 on success.
 */
#include "app_job.h"

#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app_print.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/plugin_model.h"
#include "document_shape_note.h"
#include "dsc_file.h"
#include "page_drive.h"
#include "print_processor_note.h"
#include "printer_install.h"
#include "render_settings.h"
#include "sheet_rules.h"
#include "spool_target.h"
#include "user_preferences.h"

namespace {

// Holds a printer handle for a scope. `h` is null when the open failed, so test it before use; the
// destructor closes it, so each object must stay its handle's only owner.
struct OpenedPrinter {
  HANDLE h = nullptr;
  OpenedPrinter(const std::wstring& name, ACCESS_MASK access) {
    PRINTER_DEFAULTSW d{nullptr, nullptr, access};
    if (!OpenPrinterW(const_cast<LPWSTR>(name.c_str()), &h, &d)) h = nullptr;
  }
  ~OpenedPrinter() {
    if (h != nullptr) ClosePrinter(h);
  }
};

}  // namespace

// The first three arguments go by position, the rest in any order. On false `r` may be partly
// filled.
bool ParseJobArguments(const std::vector<std::wstring>& args, JOBREQUEST* r, std::wstring* error) {
  if (args.size() < 3) {
    *error = L"job: <printer> <PostScript file> <spool file> are needed";
    return false;
  }
  r->printer = args[0];
  r->input = args[1];
  r->spoolPath = args[2];
  for (size_t i = 3; i < args.size(); ++i) {
    const std::wstring& a = args[i];
    // An option that lacks its value falls through to the error at the end, since it holds no '='.
    if (a == L"--devmode" && i + 1 < args.size()) {
      r->devmodeFile = args[++i];
    } else if (a == L"--dialog" && i + 1 < args.size()) {
      r->answer = true;
      // Words after the marker are actions up to `ok` or `cancel`: `--dialog 5 a=1 ok b=2` gives
      // marker 5 and action a=1, and leaves b=2 to the settings. Without a closing word the rest
      // of the line becomes actions.
      r->plan.marker = _wtoi(args[++i].c_str());
      for (++i; i < args.size(); ++i) {
        if (args[i] == L"ok" || args[i] == L"cancel") {
          r->plan.ok = args[i] == L"ok";
          break;
        }
        r->plan.actions.push_back(args[i]);
      }
    } else if (a.find(L'=') != std::wstring::npos) {
      r->settings.push_back(a);
    } else {
      *error = L"job: cannot read " + a;
      return false;
    }
  }
  return true;
}

// Returns 0 when the job printed, 4 when the driver cancelled it and 1 for every other failure.
int JobCommand(const JOBREQUEST& request, std::wstring* out) {
  DscFile doc;
  std::string why;
  if (!doc.Open(request.input, &why)) {
    *out += DscDocumentError(request.input, why) + L"\n";
    return 1;
  }
  std::wstring error;
  // Declared before its host, so that it is destroyed after it; the rendering pair below keeps the
  // same order.
  auto uiModule = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_C.DLL", &error);
  std::unique_ptr<UiPluginHost> ui;
  if (uiModule == nullptr || !RouteDocumentEscapes(*uiModule) || FAILED(UiPluginHost::Open(*uiModule, &ui, &error))) {
    *out += L"the user-interface plug-in cannot be loaded " + error + L"\n";
    return 1;
  }
  auto renderModule = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_G.DLL", &error);
  std::unique_ptr<RenderPluginHost> render;
  if (renderModule == nullptr || FAILED(RenderPluginHost::Open(*renderModule, &render, &error))) {
    *out += L"the rendering plug-in cannot be loaded " + error + L"\n";
    return 1;
  }
  // Checked before any setting is applied, so a repeated one is refused with no record changed.
  if (!RefuseRepeatedSettings(request.settings, &error)) {
    *out += error + L"\n";
    return 1;
  }
  // The settings given are made as the printing preferences make them: the
  // record carries a fresh checksum.
  auto applySettings = [&](HostDevMode* onto) {
    // Stops at the first setting refused; the callers then give up the job, so a half-changed
    // record is never printed.
    for (const std::wstring& setting : request.settings) {
      if (!ApplyPrintSetting(setting, onto->dm(), onto->oem(), &error)) {
        *out += error + L"\n";
        return false;
      }
    }
    if (!request.settings.empty()) UpdateOEMDevChecksum(onto->oem());
    return true;
  };
  HostDevMode dm;
  HostDevMode app;
  if (!request.devmodeFile.empty()) {
    std::ifstream in(request.devmodeFile.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    app = HostDevMode::FromBytes(bytes.data(), bytes.size());
    // A file that could not be opened has its fail bit set and is reported here, before the shape
    // of an empty record is judged.
    if (!in.good() && !in.eof()) {
      *out += L"cannot read the DEVMODE file " + request.devmodeFile + L"\n";
      return 1;
    }
    // A record without the model's settings is refused too, because applySettings writes into it.
    if (const wchar_t* problem = app.ShapeProblem(); problem != nullptr || app.oem() == nullptr) {
      *out += L"the DEVMODE file " + request.devmodeFile + L" is refused: " +
              std::wstring(problem != nullptr ? problem : L"no settings of the model") + L"\n";
      return 1;
    }
    // The application's DEVMODE is the printing preferences' output with
    // the settings given.
    if (!applySettings(&app)) return 1;
  }
  {
    // The application's own DEVMODE is merged into the printer's as the host
    // does at its CreateDC; without one the job has the user's.
    OpenedPrinter settings(request.printer, PRINTER_ACCESS_USE);
    const HRESULT had = settings.h == nullptr ? E_FAIL
                        : request.devmodeFile.empty()
                            ? UserDevMode(*ui, settings.h, request.printer, &dm)
                            : ApplicationDevMode(*ui, settings.h, request.printer, app, &dm);
    if (FAILED(had) || dm.oem() == nullptr) {
      *out += L"the printer's default settings cannot be had\n";
      return 1;
    }
    if (!request.devmodeFile.empty()) *out += ApplicationDevModeNotes(app, dm);
  }
  // An application's DEVMODE took the settings before the merge; the user's takes them here, so
  // they are applied once either way.
  if (request.devmodeFile.empty() && !applySettings(&dm)) return 1;
  if (!request.settings.empty()) {
    // The settings go through the model's rules as the printing
    // preferences' choices do.
    OpenedPrinter rules(request.printer, PRINTER_ACCESS_USE);
    if (rules.h == nullptr || !ResolveSettingsAsTheSheet(*ui, rules.h, request.printer, request.settings, {}, &dm, out))
      return 1;
  }
  // The job's owner opens the printer for use only.
  OpenedPrinter printer(request.printer, PRINTER_ACCESS_USE);
  // The printer and the settings are settled before the spool target is created, so a refusal up
  // to here leaves none behind.
  if (printer.h == nullptr) {
    *out += L"the printer " + request.printer + L" cannot be opened\n";
    return 1;
  }
  SpoolTarget target;
  if (!target.Create(request.spoolPath, &error)) {
    *out += error + L"\n";
    return 1;
  }
  AppPrintResult result;
  bool printed = false;
  int answered = 0;
  {
    // The answerer must be in place before printing starts, as the dialogs appear during it. It
    // shares `out`, so the block ends it before the notes are added, after its count has been
    // read.
    std::unique_ptr<DialogAnswerer> user;
    if (request.answer) {
      SetDrivenPrinter(request.printer);
      user = std::make_unique<DialogAnswerer>(request.plan, out);
    }
    printed = PrintFromApplication(*ui, *render, printer.h, request.printer, kModelDriverName, dm, doc.head(), &doc,
                                   target.staging(), &result);
    if (user) answered = user->dialogsAnswered();
  }
  *out += result.notes;
  if (request.answer && answered == 0) *out += L"no dialog to answer appeared\n";
  // Asked before the commit, so the output of a cancelled job is not committed.
  if (result.jobControl == static_cast<DWORD>(JOB_CONTROL_CANCEL)) {
    *out += L"job " + std::to_wstring(result.jobId) + L": cancelled by the driver\n";
    return 4;
  }
  // A failed commit turns a printed job into a failed one, and the report below adds the reason
  // left in `result.failure`.
  if (printed && !target.Commit(result.spooled, &result.failure)) printed = false;
  // A job the spooler could not finish: a file that fell short says why.
  if (!printed && result.jobId != 0) target.Whole(result.spooled, &result.failure);
  *out += L"job " + std::to_wstring(result.jobId) +
          (printed ? L": printed\n" : L": failed" + (result.failure.empty() ? L"" : L": " + result.failure) + L"\n");
  if (printed) *out += DocumentShapeNote(doc.head(), *dm.dm()) + PrintProcessorNote(*dm.oem());
  return printed ? 0 : 1;
}

// Settings go into a local copy that is written back only when all of them were taken, so one bad
// choice stores nothing.
int DevOptionCommand(const std::wstring& printerName, const std::vector<std::wstring>& settings, std::wstring* out) {
  PluginModel model;
  if (!LoadPluginModel(GetModuleHandleW(nullptr), &model) || model.optionList == nullptr) {
    *out += L"the model's data file cannot be read\n";
    return 1;
  }
  // SetPrinterDataW needs the right to administer the printer, which opening for use does not
  // give.
  OpenedPrinter printer(printerName, PRINTER_ALL_ACCESS);
  // A printer that did not open counts as a failure: the choices are still checked, but the store
  // below is skipped and never sees a null handle.
  int failed = printer.h == nullptr ? 1 : 0;
  DEVOPTION opt = model.defaultDevOption;
  DWORD type = 0;
  DWORD needed = 0;
  DEVOPTION stored{};
  if (printer.h != nullptr &&
      GetPrinterDataW(printer.h, const_cast<LPWSTR>(L"DevOption"), &type, reinterpret_cast<BYTE*>(&stored),
                      sizeof stored, &needed) == ERROR_SUCCESS &&
      needed == sizeof stored) {
    // Stored data of any other size is ignored and the model's defaults stand.
    opt = stored;
  }
  for (const std::wstring& s : settings) {
    // Split at the first '='; a setting without one has an empty value, so `prompt` alone turns
    // the prompt off.
    const size_t eq = s.find(L'=');
    const std::wstring name = eq == std::wstring::npos ? s : s.substr(0, eq);
    const std::wstring value = eq == std::wstring::npos ? L"" : s.substr(eq + 1);
    if (name == L"prompt" || name == L"verify") {
      (name == L"prompt" ? opt.AuthPromptOnPrint : opt.AuthVerifyDevice) = value == L"on" ? 1 : 0;
    } else if (name == L"host" && !value.empty() && value.size() < std::size(opt.IPAddress)) {
      // Clearing first leaves no tail of a longer old address, and the length test above keeps
      // room for the terminator that copy() does not write. An empty or too long host is tried as
      // an ordinary option instead.
      opt.CustomAcquisition = kHostStored;
      std::memset(opt.IPAddress, 0, sizeof opt.IPAddress);
      value.copy(opt.IPAddress, value.size());
    } else {
      char option[64] = {};
      char choice[64] = {};
      // One byte is held back so that the zeroed buffers stay terminated.
      WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, option, sizeof option - 1, nullptr, nullptr);
      WideCharToMultiByte(CP_ACP, 0, value.c_str(), -1, choice, sizeof choice - 1, nullptr, nullptr);
      if (!SetDevOptionValue(&opt, nullptr, option, choice)) {
        *out += L"no choice " + value + L" of " + name + L"\n";
        ++failed;
      }
    }
  }
  if (failed == 0 && SetPrinterDataW(printer.h, const_cast<LPWSTR>(L"DevOption"), REG_BINARY,
                                     reinterpret_cast<BYTE*>(&opt), sizeof opt) != ERROR_SUCCESS) {
    *out += L"the printer's device options cannot be stored\n";
    ++failed;
  }
  FreePluginModel(&model);
  if (failed == 0) *out += printerName + L": device options stored\n";
  return failed == 0 ? 0 : 1;
}
