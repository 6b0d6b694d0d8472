// Printing a PostScript file through the rendering plug-in into a spool
// file: the spooler job of a printer of Wine's, whose output goes to the
// file, receives what the plug-in's WritePrinter sends.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

// The stand-in's printer (added with Wine's PostScript driver on first use);
// null with *error set when the spooler refuses.
HANDLE OpenStandinPrinter(std::wstring* error);

// One print with settings.
struct PrintRequest {
  std::wstring input;       // DSC-conforming PostScript file
  std::wstring spool_path;  // where the job's bytes go
  // The installed printer of the model whose default DEVMODE (from the
  // user-interface plug-in) the job starts from and which prints it; empty:
  // the stand-in printer with the built-in default settings.
  std::wstring printer;
  std::wstring devmode_file;           // a whole DEVMODE to start from instead (may be empty)
  std::vector<std::wstring> settings;  // "name=value" applied on top (render_settings.h)
  bool plugins = true;                 // false: the host renders alone, no plug-in loaded
};

// False with *error set on failure.
bool PrintWithSettings(const PrintRequest& request, std::wstring* error);
