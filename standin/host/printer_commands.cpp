/*
 * Carries out the printer commands, which append their messages to `out` and return an exit code,
 * 0 for success. They share OpenUi, which fills an OpenedUi with the module, the plug-in host and
 * the printer handle, in that order; the settings then go into a HostDevMode that a HostSheet
 * works on. Installing and showing a sheet load the plug-in from the printer-driver folder,
 * applying loads it from the program's own folder.
 */
#include "printer_commands.h"
#include "system_error.h"

#include <windows.h>
#include <winspool.h>
#include <winddiui.h>

#include <cstdio>
#include <memory>

#include "debug_capture.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "common/oemdev/oemdev_checksum.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"
#include "user_preferences.h"

namespace {

// Pads to eight digits, so 5 reads 0x00000005; the ten characters and the terminator fit into 16.
std::wstring Hex(DWORD value) {
  wchar_t text[16];
  swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(value));
  return text;
}

}  // namespace

OpenedUi::~OpenedUi() {
  // The plug-in object goes while the printer is still open. The module is a member and so is
  // destroyed after this body, which keeps the library loaded until the object is released.
  host.reset();
  if (printer != nullptr) ClosePrinter(printer);
}

// The plug-in from `folder`, the printer opened with full access.
bool OpenUi(const std::wstring& folder, const std::wstring& printerName, OpenedUi* ui, std::wstring* out) {
  // On failure, whatever was opened already stays in `ui` for its destructor to release.
  std::wstring error;
  ui->module = PluginModule::Load(folder, L"ZEPLOR_C.DLL", &error);
  if (ui->module == nullptr || FAILED(UiPluginHost::Open(*ui->module, &ui->host, &error))) {
    *out += error + L"\n";
    return false;
  }
  ui->printer = OpenPrinterFull(printerName);
  if (ui->printer == nullptr) {
    *out += L"cannot open printer " + printerName + L"\n";
    return false;
  }
  return true;
}

bool DefaultSettings(const OpenedUi& ui, const std::wstring& printerName, HostDevMode* dm, std::wstring* out) {
  DebugCapture trace;
  const HRESULT result = ui.host->DefaultDevMode(ui.printer, printerName, dm);
  if (SUCCEEDED(result)) return true;
  *out += L"the plug-in gave no default settings for " + printerName + L" (" + Hex(static_cast<DWORD>(result)) +
          L")\n";
  if (!trace.text().empty()) *out += std::wstring(trace.text().begin(), trace.text().end());
  return false;
}

HWND OpenSheetWindow(HostSheet& sheet, std::wstring* out) {
  // Cleared first, so that the message below cannot show an error left by an earlier call.
  SetLastError(ERROR_SUCCESS);
  HWND window = sheet.CreateModeless(nullptr);
  // Both null and -1 count as failure, since the system's property sheet call reports failure as
  // -1.
  if (window == nullptr || window == reinterpret_cast<HWND>(-1)) {
    *out += L"the sheet's window could not be made: " + SystemErrorText(GetLastError()) + L"\n";
    return nullptr;
  }
  return window;
}

int InstallCommand(const std::wstring& printerName, const std::wstring& driverSet, std::wstring* out) {
  bool added = false;
  if (!EnsureModelPrinter(printerName, kModelDriverName, &added)) {
    *out += L"cannot add printer " + printerName + L": " + SystemErrorText(GetLastError()) + L"\n";
    return 1;
  }
  std::wstring folder = PrinterDriverFolder();
  int copied = CopyDriverSet(driverSet, folder);
  if (folder.empty() || copied <= 0) {
    *out += L"cannot copy the driver set into the printer-driver folder\n";
    return 1;
  }
  // A print processor that cannot be installed does not fail the command; the report only mentions
  // it.
  bool processor = InstallDriverPrintProcessor(DriverFolder());
  OpenedUi ui;
  if (!OpenUi(folder, printerName, &ui, out)) return 1;
  // Sent only once the printer exists and its driver files are in place; the plug-in's answer
  // decides the exit code.
  HRESULT result =
      ui.host->plugin()->PrinterEvent(const_cast<PWSTR>(printerName.c_str()), PRINTER_EVENT_INITIALIZE, 0, 0);
  *out += printerName + (added ? L": added" : L": already present") + L", " + std::to_wstring(copied) +
          L" driver files in " + folder + L", print processor " + (processor ? L"installed" : L"not installed") +
          L", initialise event " + Hex(static_cast<DWORD>(result)) + L"\n";
  return SUCCEEDED(result) ? 0 : 1;
}

int ShowSheetCommand(const std::wstring& printerName, bool document, std::wstring* out) {
  // A modal sheet nobody can see would wait for ever.
  std::wstring why;
  if (!DisplayAvailable(&why)) {
    *out += why + L"\n";
    // A code of its own lets the caller tell a missing display from a failed command.
    return 3;
  }
  OpenedUi ui;
  std::wstring folder = PrinterDriverFolder();
  if (!OpenUi(folder, printerName, &ui, out)) return 1;
  HostDevMode dm;
  if (FAILED(document ? UserDevMode(*ui.host, ui.printer, printerName, &dm)
                      : ui.host->DefaultDevMode(ui.printer, printerName, &dm))) {
    *out += L"the plug-in gave no default DEVMODE\n";
    return 1;
  }
  HRESULT result = S_OK;
  auto sheet = HostSheet::Open(ui.host->plugin(), document ? HostSheet::Kind::Document : HostSheet::Kind::Printer,
                               ui.printer, printerName, &dm, 0, &result);
  if (sheet == nullptr) {
    *out += L"the plug-in refused the sheet, " + Hex(static_cast<DWORD>(result)) + L"\n";
    return 1;
  }
  sheet->ShowModal(nullptr);
  if (sheet->result() != CPSUI_OK) {
    *out += L"closed without applying: nothing kept\n";
    // Closing the sheet without applying is the user's choice, not a failure, hence 0.
    return 0;
  }
  // The printer sheet stores the device's settings itself; the document
  // sheet's DEVMODE becomes the user's printing preferences.
  if (document) {
    std::wstring error;
    if (!KeepUserPreferences(ui.printer, &dm, &error)) {
      *out += error + L"\n";
      return 1;
    }
    *out += L"printing preferences kept for " + printerName + L"\n";
  }
  return 0;
}

int ApplyCommand(const std::wstring& printerName, const std::wstring& passThrough, std::wstring* out) {
  OpenedUi ui;
  if (!OpenUi(DriverFolder(), printerName, &ui, out)) return 1;
  HostDevMode dm;
  if (!DefaultSettings(ui, printerName, &dm, out)) return 1;
  HRESULT result = S_OK;
  auto sheet = HostSheet::Open(ui.host->plugin(), HostSheet::Kind::Document, ui.printer, printerName, &dm, 0, &result);
  if (sheet == nullptr) return 1;
  // Only the first item is set, and only the exact text "passthrough=on" selects 1; other text
  // selects 0, and an empty string leaves the item as the defaults made it.
  if (sheet->pluginItemCount() > 0 && !passThrough.empty()) {
    sheet->mutablePluginItems()[0].Sel = passThrough == L"passthrough=on" ? 1 : 0;
  }
  sheet->Apply();
  const OEMDEV* oem = dm.oem();
  // The stored checksum is compared with one computed now, so a record changed without renewing
  // its checksum is reported as stale and gives exit code 1.
  bool fresh = oem->dwCheckSum == CalcOEMDevChecksum(oem);
  *out += L"applied: bPassthruOff " + std::to_wstring(oem->bPassthruOff) + L", checksum " + Hex(oem->dwCheckSum) +
          (fresh ? L" (fresh)" : L" (stale)") + L", sheet result " + std::to_wstring(sheet->result()) + L"\n";
  return fresh ? 0 : 1;
}
