#include "render_print.h"

#include <winspool.h>

#include <fstream>
#include <sstream>

#include "oemdev/oemdev_builtin.h"
#include "plugin_host.h"
#include "render_job.h"

namespace {

constexpr wchar_t kPrinterName[] = L"ZEPLOR stand-in";
constexpr wchar_t kDriverName[] = L"ZEPLOR stand-in driver";

bool AddStandinPrinter() {
  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<WCHAR*>(kDriverName);
  driver.pEnvironment = const_cast<WCHAR*>(L"Windows x64");
  driver.pDriverPath = driver.pDataFile = driver.pConfigFile = const_cast<WCHAR*>(L"wineps.drv");
  AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
  PRINTER_INFO_2W info{};
  info.pPrinterName = const_cast<WCHAR*>(kPrinterName);
  info.pPortName = const_cast<WCHAR*>(L"FILE:");
  info.pDriverName = const_cast<WCHAR*>(kDriverName);
  info.pPrintProcessor = const_cast<WCHAR*>(L"winprint");
  info.pDatatype = const_cast<WCHAR*>(L"RAW");
  HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (added == nullptr) return false;
  ClosePrinter(added);
  return true;
}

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
  if (AddStandinPrinter() && OpenPrinterW(const_cast<WCHAR*>(kPrinterName), &printer, &access)) return printer;
  *error = L"the stand-in printer cannot be opened";
  return nullptr;
}

bool PrintThroughPlugin(const PluginModule& module, const std::wstring& input, const std::wstring& spool_path,
                        std::wstring* error) {
  std::string text;
  DscDocument doc;
  if (!ReadWholeFile(input, &text) || !ParseDscDocument(text, &doc)) {
    *error = L"cannot read a DSC-conforming PostScript document from " + input;
    return false;
  }
  std::unique_ptr<RenderPluginHost> host;
  if (FAILED(RenderPluginHost::Open(module, &host, error))) return false;

  WCHAR full[MAX_PATH];
  if (GetFullPathNameW(spool_path.c_str(), MAX_PATH, full, nullptr) == 0) {
    *error = L"bad spool file path";
    return false;
  }
  HANDLE printer = OpenStandinPrinter(error);
  if (printer == nullptr) return false;
  DOC_INFO_1W info{const_cast<WCHAR*>(input.c_str()), full, const_cast<WCHAR*>(L"RAW")};
  const DWORD job_id = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&info));
  bool printed = false;
  if (job_id != 0) {
    DEVMODEW devmode{};
    devmode.dmSize = sizeof(DEVMODEW);
    devmode.dmDriverExtra = sizeof(OEMDEV);
    devmode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    devmode.dmOrientation = DMORIENT_PORTRAIT;
    devmode.dmPaperSize = DMPAPER_A4;
    auto oem = std::make_unique<OEMDEV>();
    InitBuiltinOEMDev(oem.get());
    {
      RenderJob job(host->plugin(), printer, &devmode, oem.get());
      if (!job.Enable())
        *error = L"the plug-in did not enable its PDEV";
      else if (!job.Print(doc, input.c_str(), job_id))
        *error = L"the document did not print through the plug-in";
      else
        printed = true;
    }
    if (!EndDocPrinter(printer) && printed) {
      *error = L"the spooler did not finish the job, error " + std::to_wstring(GetLastError());
      printed = false;
    }
  } else {
    *error = L"the spooler did not start the job, error " + std::to_wstring(GetLastError());
  }
  ClosePrinter(printer);
  return printed;
}
