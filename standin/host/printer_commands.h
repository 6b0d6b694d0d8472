// The stand-in's printer commands: install a printer of the model, show its
// printing preferences or printer properties, apply the preferences.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "host_devmode.h"
#include "host_sheet.h"
#include "plugin_host.h"
#include "plugin_module.h"

// The user-interface plug-in loaded from a folder with a printer opened with
// full access, released together.
struct OpenedUi {
  std::unique_ptr<PluginModule> module;
  std::unique_ptr<UiPluginHost> host;
  HANDLE printer = nullptr;
  ~OpenedUi();
};
bool OpenUi(const std::wstring& folder, const std::wstring& printerName, OpenedUi* ui, std::wstring* out);
// The plug-in's default settings for the printer; a refusal is reported in
// `out` with its result and the plug-in's trace lines.
bool DefaultSettings(const OpenedUi& ui, const std::wstring& printerName, HostDevMode* dm, std::wstring* out);
// The sheet's modeless window; a failure is reported with the system's error.
HWND OpenSheetWindow(HostSheet& sheet, std::wstring* out);

// Copies the driver set from the folder `driverSet`.
int InstallCommand(const std::wstring& printerName, const std::wstring& driverSet, std::wstring* out);
int ShowSheetCommand(const std::wstring& printerName, bool document, std::wstring* out);
// `passThrough` "passthrough=on" or "passthrough=off" sets the plug-in's item first.
int ApplyCommand(const std::wstring& printerName, const std::wstring& passThrough, std::wstring* out);
