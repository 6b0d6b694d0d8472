// Printing a PostScript file through the rendering plug-in into a spool
// file: the spooler job of a printer of Wine's, whose output goes to the
// file, receives what the plug-in's WritePrinter sends.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/host/oem_interfaces.h"

// The name of the stand-in's printer.
inline constexpr wchar_t kStandinPrinterName[] = L"ZEPLOR stand-in";

// The stand-in's printer (added with Wine's PostScript driver on first use);
// null with *error set when the spooler refuses.
HANDLE OpenStandinPrinter(std::wstring* error);

// "password=NNNN" typed as a person types it in the User Setting dialog of
// the stand-in printer's printing preferences (the plug-ins beside the
// stand-in) on the settings `dm`, then OK: the driver keeps it for the
// user's jobs on that printer. False with *error saying why.
bool EnterStandinJobPassword(const std::wstring& setting, class HostDevMode* dm, std::wstring* error);

// One print with settings.
struct PrintRequest {
  std::wstring input;       // DSC-conforming PostScript file
  std::wstring spool_path;  // where the job's bytes go
  // The installed printer of the model whose DEVMODE the job starts from:
  // its defaults from the user-interface plug-in with the user's kept
  // printing preferences merged in (user_preferences.h), with the plug-ins from the
  // printer-driver folder; the job is spooled on it, as an application's job
  // on it is, and reads its data and the user's stored values of it. Empty:
  // the built-in default settings, spooled on the stand-in's printer.
  std::wstring printer;
  std::wstring devmode_file;           // a whole DEVMODE to start from instead (may be empty)
  std::vector<std::wstring> settings;  // "name=value" applied on top (render_settings.h)
  bool plugins = true;                 // false: the host renders alone, no plug-in loaded
  // With a printer, the settings go through the model's rules as the
  // printing preferences' choices do; what they changed, and the messages
  // they showed, are added here (may be null).
  std::wstring* report = nullptr;
};

// False with *error set on failure.
bool PrintWithSettings(const PrintRequest& request, std::wstring* error);

// One spooler job on `printer` whose output goes to `spool_path`: `doc`
// rendered through `plugin` (null: the host alone) with the DEVMODE `dm`.
// The job keeps nothing per page: its memory stays flat however long it is.
// `device` is the printer's name the PDEV is enabled for; the plug-in's notes
// for the job's owner are added to `notes` (may be null).
bool SpoolDocument(IPrintOemPS2* plugin, HANDLE printer, class HostDevMode* dm, const struct DscDocument& doc,
                   const std::wstring& name, const std::wstring& spool_path, std::wstring* error,
                   const std::wstring& device = kStandinPrinterName,
                   std::wstring* notes = nullptr);
// The same with the pages taken one at a time from `pages`, the rest of the
// document from `head`.
bool SpoolDocument(IPrintOemPS2* plugin, HANDLE printer, class HostDevMode* dm, const struct DscDocument& head,
                   class DscPageSource* pages, const std::wstring& name, const std::wstring& spool_path,
                   std::wstring* error, const std::wstring& device = kStandinPrinterName,
                   std::wstring* notes = nullptr);
