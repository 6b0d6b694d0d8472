#include "render_print.h"

#include <winspool.h>

#include <fstream>
#include <sstream>

#include "host_devmode.h"
#include "job_password.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "plugin_host.h"
#include "printer_install.h"
#include "render_job.h"
#include "render_settings.h"

namespace {

constexpr wchar_t kPrinterName[] = L"ZEPLOR stand-in";
constexpr wchar_t kDriverName[] = L"ZEPLOR stand-in driver";

bool ReadWholeFile(const std::wstring& path, std::string* text) {
  std::ifstream in(path.c_str(), std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

}  // namespace

HANDLE OpenStandinPrinter(std::wstring* error) {
  // A job's owner opens the printer for use only.
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE printer = nullptr;
  if (OpenPrinterW(const_cast<WCHAR*>(kPrinterName), &printer, &access)) return printer;
  if (EnsureModelPrinter(kPrinterName, kDriverName, nullptr) &&
      OpenPrinterW(const_cast<WCHAR*>(kPrinterName), &printer, &access))
    return printer;
  *error = L"the stand-in printer cannot be opened";
  return nullptr;
}

namespace {

// The job's DEVMODE with the plug-in's part: from a file, from the printer's
// user-interface plug-in, or the built-in default.
bool JobDevMode(const PrintRequest& request, HostDevMode* dm, std::wstring* error) {
  if (!request.devmode_file.empty()) {
    std::string bytes;
    if (!ReadWholeFile(request.devmode_file, &bytes)) {
      *error = L"cannot read the DEVMODE file " + request.devmode_file;
      return false;
    }
    *dm = HostDevMode::FromBytes(bytes.data(), bytes.size());
    if (const wchar_t* problem = dm->ShapeProblem()) {
      *error = L"the DEVMODE file is refused: " + std::wstring(problem);
      return false;
    }
    return true;
  }
  if (!request.printer.empty()) {
    std::wstring module_error;
    auto module = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_C.DLL", &module_error);
    std::unique_ptr<UiPluginHost> ui;
    // The settings are asked for on a handle of their own, as the printing
    // preferences open the printer apart from the job.
    HANDLE settings_printer = nullptr;
    OpenPrinterW(const_cast<WCHAR*>(request.printer.c_str()), &settings_printer, nullptr);
    const bool had = module != nullptr && settings_printer != nullptr &&
                     SUCCEEDED(UiPluginHost::Open(*module, &ui, &module_error)) &&
                     SUCCEEDED(ui->DefaultDevMode(settings_printer, request.printer, dm)) && dm->oem() != nullptr;
    ui.reset();
    if (settings_printer != nullptr) ClosePrinter(settings_printer);
    if (!had) *error = L"the printer's default settings cannot be had " + module_error;
    return had;
  }
  *dm = HostDevMode(sizeof(OEMDEV));
  DEVMODEW* public_dm = dm->dm();
  public_dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  public_dm->dmOrientation = DMORIENT_PORTRAIT;
  public_dm->dmPaperSize = DMPAPER_A4;
  public_dm->dmCopies = 1;
  InitBuiltinOEMDev(dm->oem());
  return true;
}

}  // namespace

bool SpoolDocument(IPrintOemPS2* plugin, HANDLE printer, HostDevMode* dm, const DscDocument& doc,
                   const std::wstring& name, const std::wstring& spool_path, std::wstring* error) {
  DscDocumentPages pages(&doc);
  return SpoolDocument(plugin, printer, dm, doc, &pages, name, spool_path, error);
}

bool SpoolDocument(IPrintOemPS2* plugin, HANDLE printer, HostDevMode* dm, const DscDocument& head,
                   DscPageSource* pages, const std::wstring& name, const std::wstring& spool_path,
                   std::wstring* error) {
  WCHAR full[MAX_PATH];
  if (GetFullPathNameW(spool_path.c_str(), MAX_PATH, full, nullptr) == 0) {
    *error = L"bad spool file path";
    return false;
  }
  // The file holds this job only: the spooler's port writes into an existing
  // file without emptying it, so a longer older job would leave its tail.
  HANDLE emptied = CreateFileW(full, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (emptied == INVALID_HANDLE_VALUE) {
    *error = L"the spool file cannot be written, error " + std::to_wstring(GetLastError());
    return false;
  }
  CloseHandle(emptied);
  DOC_INFO_1W info{const_cast<WCHAR*>(name.c_str()), full, const_cast<WCHAR*>(L"RAW")};
  const DWORD job_id = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&info));
  if (job_id == 0) {
    *error = L"the spooler did not start the job, error " + std::to_wstring(GetLastError());
    return false;
  }
  bool printed = false;
  bool refused = false;
  {
    RenderJob job(plugin, printer, dm->dm(), plugin != nullptr ? dm->oem() : nullptr);
    job.set_recording(false);
    const bool enabled = job.Enable();
    // The layout is read from the settings as the plug-in left them once
    // enabled: a record it put right is laid out as it prints.
    HostLayout layout;
    layout.pages_per_sheet = plugin != nullptr ? SettingsPagesPerSheet(*dm->oem()) : 1;
    job.set_layout(layout);
    if (!enabled) {
      *error = L"the plug-in refused the job: " + job.refusal();
      refused = true;
    } else if (!job.Print(head, pages, name.c_str(), job_id))
      *error = L"the document did not print through the plug-in";
    else
      printed = true;
  }
  if (refused) {
    // Nothing of a refused job reaches the device.
    AbortPrinter(printer);
    return false;
  }
  if (!EndDocPrinter(printer) && printed) {
    *error = L"the spooler did not finish the job, error " + std::to_wstring(GetLastError());
    printed = false;
  }
  return printed;
}

namespace {

// The job's name: the file name of the document, as an application names a
// job after the document it prints.
std::wstring DocumentName(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool PrintWithSettings(const PrintRequest& request, std::wstring* error) {
  std::string text;
  DscDocument doc;
  std::string why;
  if (!ReadWholeFile(request.input, &text) || !ParseDscDocument(text, &doc, &why)) {
    *error = DscDocumentError(request.input, why);
    return false;
  }
  // The job itself is spooled on the stand-in's printer, which writes the
  // file for Wine's spooler; a printer of the model gives its settings.
  HANDLE printer = OpenStandinPrinter(error);
  if (printer == nullptr) return false;
  HostDevMode dm;
  bool printed = JobDevMode(request, &dm, error);
  const std::wstring folder = request.printer.empty() ? DriverFolder() : PrinterDriverFolder();
  for (size_t i = 0; printed && i < request.settings.size(); ++i) {
    const std::wstring& setting = request.settings[i];
    printed = IsJobPasswordSetting(setting) ? SetJobPassword(setting, printer, folder, dm.oem(), error)
                                            : ApplyPrintSetting(setting, dm.dm(), dm.oem(), error);
  }
  // The settings given are the user's, made as the printing preferences make
  // them: the record handed to the renderer carries a fresh checksum. A
  // DEVMODE file with no settings on top is handed on as it is.
  if (printed && !request.settings.empty()) UpdateOEMDevChecksum(dm.oem());
  if (printed) {
    std::unique_ptr<PluginModule> module;
    std::unique_ptr<RenderPluginHost> host;
    if (request.plugins) {
      module = PluginModule::Load(folder, L"ZEPLOR_G.DLL", error);
      printed = module != nullptr && SUCCEEDED(RenderPluginHost::Open(*module, &host, error));
    }
    if (printed)
      printed =
          SpoolDocument(host ? host->plugin() : nullptr, printer, &dm, doc, DocumentName(request.input),
                        request.spool_path, error);
  }
  ClosePrinter(printer);
  // A job that did not print whole leaves no spool file that could pass for one.
  if (!printed) DeleteFileW(request.spool_path.c_str());
  return printed;
}
