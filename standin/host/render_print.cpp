#include "render_print.h"

#include <winspool.h>

#include <fstream>
#include <sstream>

#include "document_shape_note.h"
#include "dsc_file.h"
#include "host_devmode.h"
#include "host_papers.h"
#include "job_password.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "plugin_host.h"
#include "print_processor_note.h"
#include "printer_install.h"
#include "render_job.h"
#include "render_settings.h"
#include "sheet_rules.h"
#include "spool_target.h"
#include "user_preferences.h"
#include "system_error.h"

namespace {

constexpr const wchar_t* kPrinterName = kStandinPrinterName;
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

// "password=NNNN" typed in the User Setting dialog of `printerName`'s
// printing preferences (the plug-ins of `folder`), then OK.
bool EnterJobPassword(const std::wstring& folder, const std::wstring& printerName, const std::wstring& setting,
                      HostDevMode* dm, std::wstring* error) {
  std::wstring report;
  if (ResolveThroughPrinterSheet(folder, printerName, {}, JobPasswordActions(setting), dm, &report)) return true;
  *error = report;
  return false;
}

}  // namespace

bool EnterStandinJobPassword(const std::wstring& setting, HostDevMode* dm, std::wstring* error) {
  return EnterJobPassword(DriverFolder(), kPrinterName, setting, dm, error);
}

namespace {

// The user's DEVMODE of the printer named from its user-interface plug-in,
// with the application's DEVMODE `app` merged in when one is given, as the
// host merges it at the application's CreateDC; what the model's rules
// changed of the application's request goes to the report.
bool PrinterDevMode(const PrintRequest& request, HostDevMode* app, HostDevMode* dm, std::wstring* error) {
  const std::wstring& name = request.printer;
  std::wstring module_error;
  auto module = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_C.DLL", &module_error);
  std::unique_ptr<UiPluginHost> ui;
  // The settings are asked for on a handle of their own, as the printing
  // preferences open the printer apart from the job.
  HANDLE settings_printer = nullptr;
  OpenPrinterW(const_cast<WCHAR*>(name.c_str()), &settings_printer, nullptr);
  bool had = module != nullptr && settings_printer != nullptr &&
             SUCCEEDED(UiPluginHost::Open(*module, &ui, &module_error));
  if (had)
    had = SUCCEEDED(app == nullptr ? UserDevMode(*ui, settings_printer, name, dm)
                                   : ApplicationDevMode(*ui, settings_printer, name, *app, dm)) &&
          dm->oem() != nullptr;
  ui.reset();
  if (settings_printer != nullptr) ClosePrinter(settings_printer);
  if (!had) {
    *error = L"the printer's default settings cannot be had " + module_error;
    return false;
  }
  if (app != nullptr && request.report != nullptr) *request.report += ApplicationDevModeNotes(*app, *dm);
  return true;
}

// The DEVMODE the print starts from: the whole DEVMODE of a file (the
// printing preferences' output an application holds), the user's settings
// of the printer named from its user-interface plug-in, or the built-in
// default.
bool StartingDevMode(const PrintRequest& request, HostDevMode* dm, std::wstring* error) {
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
  if (request.printer.empty()) {
    *dm = HostDevMode(sizeof(OEMDEV));
    DEVMODEW* public_dm = dm->dm();
    public_dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    public_dm->dmOrientation = DMORIENT_PORTRAIT;
    public_dm->dmPaperSize = DMPAPER_A4;
    public_dm->dmCopies = 1;
    InitBuiltinOEMDev(dm->oem());
    return true;
  }
  return PrinterDevMode(request, nullptr, dm, error);
}

// The settings of the request, but the job password, which is no setting
// of the sheet.
std::vector<std::wstring> SheetSettings(const PrintRequest& request) {
  std::vector<std::wstring> settings;
  for (const std::wstring& setting : request.settings)
    if (!IsJobPasswordSetting(setting)) settings.push_back(setting);
  return settings;
}

bool ResolveOnPrinter(const PrintRequest& request, HostDevMode* dm, std::wstring* error) {
  std::wstring report;
  const bool resolved =
      ResolveThroughPrinterSheet(PrinterDriverFolder(), request.printer, SheetSettings(request), {}, dm, &report);
  if (request.report != nullptr) *request.report += report;
  if (!resolved) *error = report;
  return resolved;
}

}  // namespace

bool SpoolDocument(IPrintOemPS2* plugin, HANDLE printer, HostDevMode* dm, const DscDocument& doc,
                   const std::wstring& name, const std::wstring& spool_path, std::wstring* error,
                   const std::wstring& device, std::wstring* notes) {
  DscDocumentPages pages(&doc);
  return SpoolDocument(plugin, printer, dm, doc, &pages, name, spool_path, error, device, notes);
}

bool SpoolDocument(IPrintOemPS2* plugin, HANDLE printer, HostDevMode* dm, const DscDocument& head,
                   DscPageSource* pages, const std::wstring& name, const std::wstring& spool_path,
                   std::wstring* error, const std::wstring& device, std::wstring* notes) {
  SpoolTarget target;
  if (!target.Create(spool_path, error)) return false;
  bool printed = false;
  bool refused = false;
  {
    SpoolerTurn turn;
    ResetSpooledBytes(printer);
    DOC_INFO_1W info{const_cast<WCHAR*>(name.c_str()), const_cast<WCHAR*>(target.staging().c_str()),
                     const_cast<WCHAR*>(L"RAW")};
    const DWORD job_id = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&info));
    if (job_id == 0) {
      *error = L"the spooler did not start the job: " + SystemErrorText(GetLastError());
      return false;
    }
    {
      RenderJob job(plugin, printer, dm->dm(), plugin != nullptr ? dm->oem() : nullptr);
      job.set_device_name(device);
      job.set_recording(false);
      // The host lays the page out on the job's paper.
      HostLayout layout = LayoutForPaper(dm->dm());
      job.set_layout(layout);
      const bool enabled = job.Enable();
      // The pages a sheet are read from the settings as the plug-in left
      // them once enabled: a record it put right is laid out as it prints.
      layout.pages_per_sheet = plugin != nullptr ? SettingsPagesPerSheet(*dm->oem()) : 1;
      job.set_layout(layout);
      if (!enabled) {
        *error = L"the plug-in refused the job: " + job.refusal();
        refused = true;
      } else if (!job.Print(head, pages, name.c_str(), job_id)) {
        *error = job.refusal().empty() ? L"the document did not print through the plug-in" + job.write_failure()
                                       : L"the plug-in refused the document: " + job.refusal();
        refused = !job.refusal().empty();
      } else {
        printed = true;
      }
      if (notes != nullptr) *notes += job.notes();
    }
    if (refused) {
      // Nothing of a refused job reaches the device. A spooler that only
      // ends the job (Wine's AbortPrinter does nothing) copies it to the
      // new file beside the path, which goes with this job.
      AbortPrinter(printer);
      EndDocPrinter(printer);
      return false;
    }
    if (!EndDocPrinter(printer) && printed) {
      const DWORD code = GetLastError();
      // Where the spooler's copy to the file fell short, that says why.
      if (target.Whole(SpooledBytes(printer), error))
        *error = L"the spooler did not finish the job: " + SystemErrorText(code);
      printed = false;
    }
  }
  return printed && target.Commit(SpooledBytes(printer), error);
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
  if (!RefuseRepeatedSettings(request.settings, error)) return false;
  DscFile doc;
  std::string why;
  if (!doc.Open(request.input, &why)) {
    *error = DscDocumentError(request.input, why);
    return false;
  }
  // The job is spooled on the printer named, as an application's job on it
  // is, so it reads that printer's data and the user's stored values of it;
  // without one on the stand-in's printer. The job's owner opens the printer
  // for use only.
  HANDLE printer = nullptr;
  if (request.printer.empty()) {
    printer = OpenStandinPrinter(error);
  } else {
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW(const_cast<WCHAR*>(request.printer.c_str()), &printer, &access)) {
      *error = L"the printer " + request.printer + L" cannot be opened: " + SystemErrorText(GetLastError());
      printer = nullptr;
    }
  }
  if (printer == nullptr) return false;
  const std::wstring printer_name = request.printer.empty() ? std::wstring(kPrinterName) : request.printer;
  const std::wstring folder = request.printer.empty() ? DriverFolder() : PrinterDriverFolder();
  HostDevMode dm;
  bool printed = StartingDevMode(request, &dm, error);
  std::vector<std::wstring> passwords;
  for (size_t i = 0; printed && i < request.settings.size(); ++i) {
    const std::wstring& setting = request.settings[i];
    if (IsJobPasswordSetting(setting))
      passwords.push_back(setting);
    else
      printed = ApplyPrintSetting(setting, dm.dm(), dm.oem(), error);
  }
  // The settings given are the user's, made as the printing preferences make
  // them: the record carries a fresh checksum. A DEVMODE file with no
  // settings on top is the application's as it is.
  if (printed && !request.settings.empty()) UpdateOEMDevChecksum(dm.oem());
  // A DEVMODE from a file is an application's: on a printer of the model
  // the host merges it into the printer's through the plug-in. The
  // stand-in's printer hands it to the renderer as it is, whose own checks
  // of a DEVMODE from outside it then meets.
  if (printed && !request.devmode_file.empty() && !request.printer.empty() && request.plugins) {
    HostDevMode app = dm;
    printed = PrinterDevMode(request, &app, &dm, error);
  }
  // On a printer of the model the settings given go through its rules as
  // the printing preferences' choices do.
  if (printed && !request.printer.empty() && !request.settings.empty())
    printed = ResolveOnPrinter(request, &dm, error);
  // The password is typed in the job's printer's printing preferences,
  // which keep it for the user's jobs there (the job reads it from what they
  // keep, whatever its own record holds); another printer never sees it.
  for (const std::wstring& password : passwords) {
    HostDevMode shown = dm;
    if (printed) printed = EnterJobPassword(folder, printer_name, password, &shown, error);
  }
  if (printed) {
    std::unique_ptr<PluginModule> module;
    std::unique_ptr<RenderPluginHost> host;
    if (request.plugins) {
      module = PluginModule::Load(folder, L"ZEPLOR_G.DLL", error);
      printed = module != nullptr && SUCCEEDED(RenderPluginHost::Open(*module, &host, error));
    }
    if (printed)
      printed = SpoolDocument(host ? host->plugin() : nullptr, printer, &dm, doc.head(), &doc,
                              DocumentName(request.input), request.spool_path, error, printer_name, request.report);
    if (printed && request.report != nullptr) *request.report += DocumentShapeNote(doc.head(), *dm.dm());
    if (printed && request.plugins && request.report != nullptr && dm.oem() != nullptr)
      *request.report += PrintProcessorNote(*dm.oem());
  }
  ClosePrinter(printer);
  return printed;
}
