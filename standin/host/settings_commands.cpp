/*
 * Carries out two printer commands and appends their messages to *out, returning 0 for success and
 * 1 for failure. SettingsCommand makes sure the printer has a stored DEVMODE, loads the rendering
 * plug-in, opens a job on it and sends the operation as a driver escape, then asks a second escape
 * for the text of the result. DevModeCommand needs no plug-in: it copies the stored DEVMODE to a
 * file byte for byte.
 */
#include "settings_commands.h"

#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "common/handles/handles.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"
#include "render_job.h"
#include "user_preferences.h"

namespace {

constexpr ULONG kSettingsEscapeBase = 10000;
constexpr ULONG kErrorTextEscape = 10004;
// Size in bytes of each half of the escape's input: the file path starts at 0 and the printer's
// name at 4096, each with its terminating null, so a name has at most 4095 bytes.
constexpr size_t kHalf = 4096;

// The host driver answers DocumentProperties with a DEVMODE that carries the
// plug-in's part. Wine's own PostScript driver stands in the spooler here, so
// the stand-in stores the host's default DEVMODE for the printer the first
// time one is asked for.
bool EnsureStoredDevMode(const std::wstring& printerName, HANDLE printer, HostDevMode* dm, std::wstring* out) {
  // Fills *dm with the plug-in's defaults on every successful call, even when the printer already
  // has a stored DEVMODE, because the caller runs its job on *dm.
  std::wstring error;
  auto module = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_C.DLL", &error);
  std::unique_ptr<UiPluginHost> ui;
  if (module == nullptr || FAILED(UiPluginHost::Open(*module, &ui, &error)) ||
      FAILED(ui->DefaultDevMode(printer, printerName, dm)) || dm->oem() == nullptr) {
    *out += L"the printer's default settings cannot be had " + error + L"\n";
    return false;
  }
  // One stored DEVMODE, the user's (level 9) or the printer's (level 2), is enough to leave both
  // alone, so settings stored earlier are not overwritten by defaults.
  if (!StoredDevMode(printer, 9).empty() || !StoredDevMode(printer, 2).empty()) return true;
  // Level 8 sets the default for all users and level 9 the current user's. Both structures only
  // point to the DEVMODE inside *dm.
  PRINTER_INFO_8W global{dm->dm()};
  PRINTER_INFO_9W user{dm->dm()};
  if (!SetPrinterW(printer, 8, reinterpret_cast<BYTE*>(&global), 0) ||
      !SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&user), 0)) {
    *out += L"the printer's default DEVMODE cannot be stored\n";
    return false;
  }
  return true;
}

// Maps the operations to 10000 to 10003. 0 is free to mean unknown because no operation uses it.
ULONG EscapeCode(const std::wstring& operation) {
  if (operation == L"export") return kSettingsEscapeBase;
  if (operation == L"import") return kSettingsEscapeBase + 1;
  if (operation == L"personal") return kSettingsEscapeBase + 2;
  if (operation == L"default") return kSettingsEscapeBase + 3;
  return 0;
}

// The names as an application hands them to the escape, in the system's
// code page. No look-alike is put for a character the code page lacks (a
// best fit would name another file): it becomes "?", and the driver judges
// the name it gets.
bool ToAnsiHalf(const std::wstring& text, char* half) {
  // The length -1 makes the call convert the terminating null too. It returns 0 when the result
  // does not fit the half, so a long path is refused and not cut short.
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, half, static_cast<int>(kHalf),
                                    nullptr, nullptr);
  return n > 0;
}

}  // namespace

int SettingsCommand(const std::wstring& operation, const std::wstring& printerName, const std::wstring& file,
                    std::wstring* out) {
  const ULONG code = EscapeCode(operation);
  if (code == 0) {
    *out += L"unknown settings operation " + operation + L"\n";
    return 1;
  }
  PrinterHandle printer;
  // Full access is asked for because storing the printer-wide DEVMODE with SetPrinter needs it;
  // DevModeCommand only reads and opens with the defaults.
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), printer.out(), &all)) {
    *out += L"cannot open printer " + printerName + L"\n";
    return 1;
  }
  HostDevMode dm;
  if (!EnsureStoredDevMode(printerName, printer.get(), &dm, out)) return 1;

  std::wstring error;
  auto module = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_G.DLL", &error);
  std::unique_ptr<RenderPluginHost> host;
  if (module == nullptr || FAILED(RenderPluginHost::Open(*module, &host, &error))) {
    *out += error + L"\n";
    return 1;
  }
  // The path handed over whole, however long: the driver judges it.
  const DWORD needed = GetFullPathNameW(file.c_str(), 0, nullptr, nullptr);
  std::vector<WCHAR> full(needed + 1, L'\0');
  if (needed == 0 || GetFullPathNameW(file.c_str(), needed, full.data(), nullptr) >= needed) {
    *out += L"bad file path " + file + L"\n";
    return 1;
  }
  std::vector<char> in(2 * kHalf, '\0');
  if (!ToAnsiHalf(full.data(), in.data()) || !ToAnsiHalf(printerName, in.data() + kHalf)) {
    *out += L"the names do not fit the escape\n";
    return 1;
  }
  // Declared after the printer handle, the module and the host, so it is destroyed before them.
  RenderJob job(host->plugin(), printer.get(), dm.dm(), dm.oem());
  job.set_device_name(printerName);
  if (!job.Enable()) {
    *out += L"the plug-in did not enable its PDEV\n";
    return 1;
  }
  // Starts as a failure, so a plug-in that answers the escape without writing a result is not
  // reported as a success.
  LONG result = -1;
  if (job.Escape(code, static_cast<ULONG>(in.size()), in.data(), sizeof result, &result) != 1) {
    *out += L"the rendering plug-in does not serve escape " + std::to_wstring(code) + L"\n";
    return 1;
  }
  // Zeroed so that the message simply has no text when the plug-in gives none; the return value of
  // this second escape is not looked at.
  char text[300] = {};
  job.Escape(kErrorTextEscape, sizeof result, &result, sizeof text, text);
  wchar_t wide[300] = {};
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 300);
  *out += operation + L" " + printerName + L": result " + std::to_wstring(result) + L" " + wide + L"\n";
  return result == 0 ? 0 : 1;
}

int DevModeCommand(const std::wstring& printerName, const std::wstring& file, std::wstring* out) {
  PrinterHandle printer;
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), printer.out(), nullptr)) {
    *out += L"cannot open printer " + printerName + L"\n";
    return 1;
  }
  // The user's own DEVMODE goes before the printer-wide one, which is read only when the user has
  // none.
  std::vector<BYTE> dm = StoredDevMode(printer.get(), 9);
  if (dm.empty()) dm = StoredDevMode(printer.get(), 2);
  if (dm.empty()) {
    *out += L"the printer has no stored DEVMODE with the model's settings\n";
    return 1;
  }
  std::ofstream stream(file.c_str(), std::ios::binary);
  stream.write(reinterpret_cast<const char*>(dm.data()), static_cast<std::streamsize>(dm.size()));
  // Also catches a file that could not be opened, since writing to such a stream leaves it in the
  // failed state.
  if (!stream) {
    *out += L"cannot write " + file + L"\n";
    return 1;
  }
  *out += L"devmode " + printerName + L": " + std::to_wstring(dm.size()) + L" bytes\n";
  return 0;
}
