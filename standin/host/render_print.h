// Printing a PostScript file through the rendering plug-in into a spool
// file: the spooler job of a printer of Wine's, whose output goes to the
// file, receives what the plug-in's WritePrinter sends.
#pragma once

#include <string>

#include "plugin_module.h"

// The stand-in's printer (added with Wine's PostScript driver on first use);
// null with *error set when the spooler refuses.
HANDLE OpenStandinPrinter(std::wstring* error);

// Prints `input` (a DSC-conforming PostScript file) with the built-in
// default settings into `spool_path`. False with *error set on failure.
bool PrintThroughPlugin(const PluginModule& module, const std::wstring& input, const std::wstring& spool_path,
                        std::wstring* error);
