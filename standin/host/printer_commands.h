// The stand-in's printer commands: install a printer of the model, show its
// printing preferences or printer properties, apply the preferences.
#pragma once

#include <string>

// Copies the driver set from the folder `driverSet`.
int InstallCommand(const std::wstring& printerName, const std::wstring& driverSet, std::wstring* out);
int ShowSheetCommand(const std::wstring& printerName, bool document, std::wstring* out);
// `passThrough` "passthrough=on" or "passthrough=off" sets the plug-in's item first.
int ApplyCommand(const std::wstring& printerName, const std::wstring& passThrough, std::wstring* out);
