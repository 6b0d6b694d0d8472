// The settings escapes as an application sends them: export a printer's
// settings to a file, import a file, take personal information, store
// default settings; and the printer's stored DEVMODE written to a file, for
// printing with it.
#pragma once

#include <string>

// `operation` is export, import, personal or default.
int SettingsCommand(const std::wstring& operation, const std::wstring& printerName, const std::wstring& file,
                    std::wstring* out);
int DevModeCommand(const std::wstring& printerName, const std::wstring& file, std::wstring* out);
